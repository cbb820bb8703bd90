/*
 * Loads the physics settings and turns the layers' record by name into a matrix of bits. Current
 * hands out the asset that CurrentSettings holds, whether it was loaded or made from defaults.
 * ReadField goes from names to numbers, checking them before it uses them as indices.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Engine.h"

namespace Tarvo {
namespace {

struct CurrentSettings {
    CurrentSettings() {
        Assets& assets = The<Assets>();
        assets.RegisterSettings<PhysicsSettings>();
        settings = assets.Load<PhysicsSettings>(PhysicsSettings::PATH);
        // Current dereferences this handle unchecked, so a default asset fills it when none was
        // loaded.
        if (!settings)
            settings = assets.Adopt(std::make_unique<PhysicsSettings>());
    }

    Handle<PhysicsSettings> settings;
};

struct LayerRecord {
    void Describe(Fields& fields) {
        fields("number", number);
        fields("meets", meets);
    }

    // Out of range on purpose: a record that gives no number fails the check in ReadField.
    int number = -1;
    std::vector<Data> meets;
};

} // namespace

/// A record of layers by name. Two meet when either lists the other.
static void ReadField(const Data& data, const FieldContext& context, LayerMatrix& matrix) {
    std::map<std::string, LayerRecord> layers;
    ReadField(data, context, layers);
    for (const auto& [name, layer] : layers)
        if (layer.number < 0 || layer.number >= SceneObject::LAYER_COUNT)
            data[name].Fail("a layer needs a number from 0 to 31");

    // All pairs start apart, a layer with itself included, so it must list itself to meet its own
    // kind.
    for (auto& row : matrix.apart)
        row.set();
    for (const auto& [name, layer] : layers) {
        for (const Data& otherName : layer.meets) {
            const auto other = layers.find(otherName.AsText());
            if (other == layers.end())
                otherName.Fail("there is no such layer");
            // Both halves are cleared, so the order of Meet's arguments does not matter.
            matrix.apart[layer.number].reset(other->second.number);
            matrix.apart[other->second.number].reset(layer.number);
        }
    }
}

void PhysicsMaterial::Describe(Fields& fields) {
    fields("bounciness", bounciness);
    fields("friction", friction);
}

PhysicsSettings& PhysicsSettings::Current() {
    return *The<CurrentSettings>().settings;
}

void PhysicsSettings::Describe(Fields& fields) {
    fields("gravity", gravity);
    fields("bounceThreshold", bounceThreshold);
    fields("layers", layers);
}

} // namespace Tarvo
