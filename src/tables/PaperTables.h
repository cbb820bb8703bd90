#pragma once

#include "tables/DesignTable.h"

namespace Tarvo {

// The designers' data for papers and paper traps, one table per sheet. Nothing in the game reads them yet; their rows
// are stored with the scene that holds them.

// PAPER_TYPES
TARVO_ENUM(PAPER_TYPES_rowIds, PAPER_TYPE_DRAGGABLE, PAPER_TYPE_STAMPABLE, PAPER_TYPE_MULTI_STAMPABLE,
           PAPER_TYPE_SPECIAL);
inline constexpr TableColumn PAPER_TYPES_COLUMNS[] = {
    {"_ALLOW_RAND_POS", TableColumnType::Bool},
    {"_IS_USABLE_FOR_STACK", TableColumnType::Bool},
};
/// What each paper type allows.
class PAPER_TYPES final : public DesignTable<PAPER_TYPES_rowIds, PAPER_TYPES_COLUMNS> {};
using PAPER_TYPESRow = TableRow;

// PAPER_TRAP_TYPES
TARVO_ENUM(PAPER_TRAP_TYPES_rowIds, PAPER_TRAP_TYPE_STACK, PAPER_TRAP_TYPE_MESSY, PAPER_TRAP_TYPE_MINI_GAME_STACK,
           PAPER_TRAP_TYPE_MINI_GAME_MOVING);
inline constexpr TableColumn PAPER_TRAP_TYPES_COLUMNS[] = {
    {"_PAPER_TYPE_DRAGGABLE", TableColumnType::Bool},
    {"_PAPER_TYPE_STAMPABLE", TableColumnType::Bool},
    {"_PAPER_TYPE_MULTI_STAMPABLE", TableColumnType::Bool},
    {"_PAPER_TYPE_SPECIAL", TableColumnType::Bool},
};
/// Which paper types each paper trap uses.
class PAPER_TRAP_TYPES final : public DesignTable<PAPER_TRAP_TYPES_rowIds, PAPER_TRAP_TYPES_COLUMNS> {};
using PAPER_TRAP_TYPESRow = TableRow;

// PAPERS_COUNT
TARVO_ENUM(PAPERS_COUNT_rowIds, PAPER_TRAP_TYPE_STACK, PAPER_TRAP_TYPE_MESSY, PAPER_TRAP_TYPE_MINI_GAME_STACK,
           PAPER_TRAP_TYPE_MINI_GAME_MOVING);
inline constexpr TableColumn PAPERS_COUNT_COLUMNS[] = {
    {"_DIFFICULTY_0", TableColumnType::Vector2}, {"_DIFFICULTY_1", TableColumnType::Vector2},
    {"_DIFFICULTY_2", TableColumnType::Vector2}, {"_DIFFICULTY_3", TableColumnType::Vector2},
    {"_DIFFICULTY_4", TableColumnType::Vector2}, {"_DIFFICULTY_5", TableColumnType::Vector2},
    {"_DIFFICULTY_6", TableColumnType::Vector2}, {"_DIFFICULTY_7", TableColumnType::Vector2},
    {"_DIFFICULTY_8", TableColumnType::Vector2}, {"_DIFFICULTY_9", TableColumnType::Vector2},
};
/// A pair of numbers per paper trap at each difficulty level.
class PAPERS_COUNT final : public DesignTable<PAPERS_COUNT_rowIds, PAPERS_COUNT_COLUMNS> {};
using PAPERS_COUNTRow = TableRow;

// PAPER_PRECISE_POSITIONS
TARVO_ENUM(PAPER_PRECISE_POSITIONS_rowIds, PAPER_PREC_POS_0, PAPER_PREC_POS_1, PAPER_PREC_POS_2, PAPER_PREC_POS_3,
           PAPER_PREC_POS_4, PAPER_PREC_POS_5, PAPER_PREC_POS_6, PAPER_PREC_POS_7, PAPER_PREC_POS_8, PAPER_PREC_POS_9);
inline constexpr TableColumn PAPER_PRECISE_POSITIONS_COLUMNS[] = {
    {"_CENTER", TableColumnType::Vector2},
    {"_IS_HIDING_HUD", TableColumnType::Bool},
    {"_IS_USABLE_FOR_STACK", TableColumnType::Bool},
};
/// Ten precise paper positions.
class PAPER_PRECISE_POSITIONS final
    : public DesignTable<PAPER_PRECISE_POSITIONS_rowIds, PAPER_PRECISE_POSITIONS_COLUMNS> {};
using PAPER_PRECISE_POSITIONSRow = TableRow;

// PAPER_RAND_POSITIONS
TARVO_ENUM(PAPER_RAND_POSITIONS_rowIds, PAPER_RAND_POS_0, PAPER_RAND_POS_1, PAPER_RAND_POS_2, PAPER_RAND_POS_3,
           PAPER_RAND_POS_4, PAPER_RAND_POS_5, PAPER_RAND_POS_6, PAPER_RAND_POS_7, PAPER_RAND_POS_8, PAPER_RAND_POS_9);
inline constexpr TableColumn PAPER_RAND_POSITIONS_COLUMNS[] = {
    {"_CENTER", TableColumnType::Vector2},
    {"_RADIUS", TableColumnType::Float},
    {"_Z_ROTATION_RANGE", TableColumnType::Vector2},
};
/// Ten random paper positions.
class PAPER_RAND_POSITIONS final : public DesignTable<PAPER_RAND_POSITIONS_rowIds, PAPER_RAND_POSITIONS_COLUMNS> {};
using PAPER_RAND_POSITIONSRow = TableRow;

// MULTI_STAMP_ACTION_COUNT
TARVO_ENUM(MULTI_STAMP_ACTION_COUNT_rowIds, DIFFICULTY_0, DIFFICULTY_1, DIFFICULTY_2, DIFFICULTY_3, DIFFICULTY_4,
           DIFFICULTY_5, DIFFICULTY_6, DIFFICULTY_7, DIFFICULTY_8, DIFFICULTY_9);
inline constexpr TableColumn MULTI_STAMP_ACTION_COUNT_COLUMNS[] = {
    {"_ACTION_COUNT_RANGE", TableColumnType::Vector2},
    {"_MAX_MULTI_STAMP_PAPER_PER_TRAP", TableColumnType::Int},
};
/// Multi-stamp actions per difficulty level, and the most multi-stamp papers in one trap.
class MULTI_STAMP_ACTION_COUNT final
    : public DesignTable<MULTI_STAMP_ACTION_COUNT_rowIds, MULTI_STAMP_ACTION_COUNT_COLUMNS> {};
using MULTI_STAMP_ACTION_COUNTRow = TableRow;

} // namespace Tarvo
