#pragma once

#include "tables/DesignTable.h"

namespace Tarvo {

// The designers' tuning of road segments, one table per sheet. Nothing in the game reads them yet; their rows are
// stored with the scene that holds them.

// DIFFICULTY_IDS
TARVO_ENUM(DIFFICULTY_IDS_rowIds, DIFFICULTY_0, DIFFICULTY_1, DIFFICULTY_2, DIFFICULTY_3, DIFFICULTY_4, DIFFICULTY_5,
           DIFFICULTY_6, DIFFICULTY_7, DIFFICULTY_8, DIFFICULTY_9);
inline constexpr TableColumn DIFFICULTY_IDS_COLUMNS[] = {
    {"_RANGE", TableColumnType::Vector2},
};
/// A range per difficulty level.
class DIFFICULTY_IDS final : public DesignTable<DIFFICULTY_IDS_rowIds, DIFFICULTY_IDS_COLUMNS> {};
using DIFFICULTY_IDSRow = TableRow;

/// A value for each of a segment's twenty sections.
inline constexpr TableColumn SEGMENT_SECTIONS_COLUMNS[] = {
    {"_SECTION_0", TableColumnType::Float},  {"_SECTION_1", TableColumnType::Float},
    {"_SECTION_2", TableColumnType::Float},  {"_SECTION_3", TableColumnType::Float},
    {"_SECTION_4", TableColumnType::Float},  {"_SECTION_5", TableColumnType::Float},
    {"_SECTION_6", TableColumnType::Float},  {"_SECTION_7", TableColumnType::Float},
    {"_SECTION_8", TableColumnType::Float},  {"_SECTION_9", TableColumnType::Float},
    {"_SECTION_10", TableColumnType::Float}, {"_SECTION_11", TableColumnType::Float},
    {"_SECTION_12", TableColumnType::Float}, {"_SECTION_13", TableColumnType::Float},
    {"_SECTION_14", TableColumnType::Float}, {"_SECTION_15", TableColumnType::Float},
    {"_SECTION_16", TableColumnType::Float}, {"_SECTION_17", TableColumnType::Float},
    {"_SECTION_18", TableColumnType::Float}, {"_SECTION_19", TableColumnType::Float},
};

// SEGMENT_HILLS
TARVO_ENUM(SEGMENT_HILLS_rowIds, SEGMENT_0, SEGMENT_1, SEGMENT_2, SEGMENT_3, SEGMENT_4, SEGMENT_5, SEGMENT_6);
/// Twenty section heights per segment.
class SEGMENT_HILLS final : public DesignTable<SEGMENT_HILLS_rowIds, SEGMENT_SECTIONS_COLUMNS> {};
using SEGMENT_HILLSRow = TableRow;

// SEGMENT_SCALES
TARVO_ENUM(SEGMENT_SCALES_rowIds, SEGMENT_0, SEGMENT_1, SEGMENT_2, SEGMENT_3, SEGMENT_4, SEGMENT_5, SEGMENT_6);
/// Twenty section scales per segment.
class SEGMENT_SCALES final : public DesignTable<SEGMENT_SCALES_rowIds, SEGMENT_SECTIONS_COLUMNS> {};
using SEGMENT_SCALESRow = TableRow;

// SEGMENT_MISC
TARVO_ENUM(SEGMENT_MISC_rowIds, SEGMENT_0, SEGMENT_1, SEGMENT_2, SEGMENT_3, SEGMENT_4, SEGMENT_5, SEGMENT_6);
inline constexpr TableColumn SEGMENT_MISC_COLUMNS[] = {
    {"_TIME_SCALE", TableColumnType::Float},
    {"_TEXTURE_NAME_TOP", TableColumnType::Text},
    {"_TEXTURE_NAME_SIDES", TableColumnType::Text},
    {"_SAFE_ZONE", TableColumnType::Float},
};
/// A time scale, two texture names and a safe zone per segment.
class SEGMENT_MISC final : public DesignTable<SEGMENT_MISC_rowIds, SEGMENT_MISC_COLUMNS> {};
using SEGMENT_MISCRow = TableRow;

// SEGMENT_PROBA
TARVO_ENUM(SEGMENT_PROBA_rowIds, DIFFICULTY_0, DIFFICULTY_1, DIFFICULTY_2, DIFFICULTY_3, DIFFICULTY_4, DIFFICULTY_5,
           DIFFICULTY_6, DIFFICULTY_7, DIFFICULTY_8, DIFFICULTY_9);
inline constexpr TableColumn SEGMENT_PROBA_COLUMNS[] = {
    {"_SEGMENT_0", TableColumnType::Float}, {"_SEGMENT_1", TableColumnType::Float},
    {"_SEGMENT_2", TableColumnType::Float}, {"_SEGMENT_3", TableColumnType::Float},
    {"_SEGMENT_4", TableColumnType::Float}, {"_SEGMENT_5", TableColumnType::Float},
    {"_SEGMENT_6", TableColumnType::Float},
};
/// A value per segment at each difficulty level.
class SEGMENT_PROBA final : public DesignTable<SEGMENT_PROBA_rowIds, SEGMENT_PROBA_COLUMNS> {};
using SEGMENT_PROBARow = TableRow;

// SEG_0_PROBAS
TARVO_ENUM(SEG_0_PROBAS_rowIds, DIFFICULTY_0, DIFFICULTY_1, DIFFICULTY_2, DIFFICULTY_3, DIFFICULTY_4, DIFFICULTY_5,
           DIFFICULTY_6, DIFFICULTY_7, DIFFICULTY_8, DIFFICULTY_9);
inline constexpr TableColumn SEG_0_PROBAS_COLUMNS[] = {
    {"_TRAP_SEG_0_SEQ_0", TableColumnType::Float}, {"_TRAP_SEG_0_SEQ_1", TableColumnType::Float},
    {"_TRAP_SEG_0_SEQ_2", TableColumnType::Float}, {"_TRAP_SEG_0_SEQ_3", TableColumnType::Float},
    {"_TRAP_SEG_0_SEQ_4", TableColumnType::Float}, {"_TRAP_SEG_0_SEQ_5", TableColumnType::Float},
    {"_TRAP_SEG_0_SEQ_6", TableColumnType::Float}, {"_TRAP_SEG_0_SEQ_7", TableColumnType::Float},
};
/// A value per trap sequence of segment 0 at each difficulty level.
class SEG_0_PROBAS final : public DesignTable<SEG_0_PROBAS_rowIds, SEG_0_PROBAS_COLUMNS> {};
using SEG_0_PROBASRow = TableRow;

// TRAP_SEQUENCES
TARVO_ENUM(TRAP_SEQUENCES_rowIds, TRAP_SEG_0_SEQ_0, TRAP_SEG_0_SEQ_1, TRAP_SEG_0_SEQ_2, TRAP_SEG_0_SEQ_3,
           TRAP_SEG_0_SEQ_4, TRAP_SEG_0_SEQ_5, TRAP_SEG_0_SEQ_6, TRAP_SEG_0_SEQ_7);
inline constexpr TableColumn TRAP_SEQUENCES_COLUMNS[] = {
    {"_TRAP_SEQUENCE", TableColumnType::Vector3},
};
/// The trap sequences of segment 0.
class TRAP_SEQUENCES final : public DesignTable<TRAP_SEQUENCES_rowIds, TRAP_SEQUENCES_COLUMNS> {};
using TRAP_SEQUENCESRow = TableRow;

// TRAP_SEQUENCES_COUNTS
TARVO_ENUM(TRAP_SEQUENCES_COUNTS_rowIds, SEGMENT_0, SEGMENT_1, SEGMENT_2, SEGMENT_3, SEGMENT_4, SEGMENT_5, SEGMENT_6,
           SEGMENT_7);
inline constexpr TableColumn TRAP_SEQUENCES_COUNTS_COLUMNS[] = {
    {"_COUNT", TableColumnType::Int},
};
/// A count per segment; it has one segment more than the others.
class TRAP_SEQUENCES_COUNTS final : public DesignTable<TRAP_SEQUENCES_COUNTS_rowIds, TRAP_SEQUENCES_COUNTS_COLUMNS> {};
using TRAP_SEQUENCES_COUNTSRow = TableRow;

} // namespace Tarvo
