/*
 * Hands the canvas component types to the registry, so that the headers above are needed here for
 * their definitions.
 */
#include "engine/canvas/CanvasComponents.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/DropDown.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/LineLayout.h"
#include "engine/canvas/MeshEffect.h"
#include "engine/canvas/Picture.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Sunburst.h"
#include "engine/canvas/TextInput.h"
#include "engine/scene/Registry.h"

namespace Tarvo {

void RegisterCanvasComponents(Registry& registry) {
    // The bases Control and Graphic are not listed here or below, only the types that objects
    // carry, such as Button and Picture.
    registry.Add<Canvas, UiRect, AlphaGroup, Mask, OnlyBeside, RowLayout, ColumnLayout>();
    registry.Add<Picture, Sunburst, Label, TextStyle, TouchArea, DropShadow, BoxOutline>();
    registry.Add<Button, Toggle, Slider, DropDown, TextInput, ScrollView, PointerNotices>();
}

} // namespace Tarvo
