#pragma once

#include "tables/DesignTable.h"

namespace Tarvo {

// What exists for level 1: the template of each decor id and trap full id, and how many models each trap short id
// has. These rows are fixed in the game; the road object managers read them, and other levels use each family's
// default template.

inline constexpr TableColumn LEVEL_1_TEMPLATE_COLUMNS[] = {
    {"TEMPLATE_NAME", TableColumnType::Text},
    {"NAME", TableColumnType::Text},
};
inline constexpr TableColumn LEVEL_1_COUNT_COLUMNS[] = {
    {"COUNT", TableColumnType::Int},
};

/// A table whose rows are fixed in the game. Made once, on first use, and never changed, so any thread may read it.
template <NamedEnum RowIds, const auto& COLUMNS>
class FixedTable : public TableLookups<RowIds, COLUMNS> {
protected:
    /// Each row's texts, in row-id order.
    explicit FixedTable(std::initializer_list<std::vector<std::string>> cells) {
        for (const std::vector<std::string>& row : cells)
            this->rows.Rows.emplace_back(COLUMNS, row);
    }
};

TARVO_ENUM(LEVEL_1_DECOR_TEMPLATES_rowIds, DE_1_0, DE_1_1, DE_1_2, DE_1_3, DE_1_4, DE_1_5, DE_1_6, DE_1_7, DE_1_8,
           DE_1_9, DE_1_10, DE_1_11, DE_1_12, DE_1_13, DE_1_14, DE_1_15, DE_1_16, DE_1_17, DE_1_18, DE_1_19, DE_1_20,
           DE_1_21, DE_1_22, DE_1_23, DE_1_24, DE_1_25, DE_1_26, DE_1_27, DE_1_28, DE_1_29, DE_1_30, DE_1_31, DE_1_32,
           DE_1_33, DE_1_34, DE_1_35, DE_1_36, DE_1_37, DE_1_38, DE_1_39, DE_1_40);
TARVO_ENUM(LEVEL_1_FULLID_TEMPLATES_rowIds, JUMPABLE_GAMEOVER_1_1_0, JUMPABLE_GAMEOVER_1_1_1, JUMPABLE_SPEEDDOWN_1_1_0,
           JUMPABLE_SPEEDDOWN_1_1_1, JUMPABLE_SPEEDDOWN_1_1_2, JUMPABLE_SPEEDDOWN_1_1_3, GLIDABLE_GAMEOVER_1_1_0,
           GLIDABLE_SPEEDDOWN_1_1_0, BLOCKER_GAMEOVER_1_1_0, JUMPABLE_GAMEOVER_1_2_0, JUMPABLE_SPEEDDOWN_1_2_0,
           GLIDABLE_GAMEOVER_1_2_0, GLIDABLE_SPEEDDOWN_1_2_0, BLOCKER_GAMEOVER_1_2_0, BLOCKER_SPEEDDOWN_1_2_0,
           JUMPABLE_SPEEDDOWN_1_3_0, JUMPABLE_GAMEOVER_1_3_0, GLIDABLE_GAMEOVER_1_3_0, GLIDABLE_SPEEDDOWN_1_3_0,
           BOTH_GAMEOVER_1_3_0, BOTH_SPEEDDOWN_1_3_0, BOTH_SPEEDDOWN_1_3_1, BLOCKER_GAMEOVER_1_1_1,
           BLOCKER_SPEEDDOWN_1_1_0, BLOCKER_GAMEOVER_1_1_2, JUMPABLE_GAMEOVER_1_1_2, BLOCKER_GAMEOVER_1_1_3,
           BLOCKER_GAMEOVER_1_1_4);
TARVO_ENUM(LEVEL_1_SHORTID_COUNT_rowIds, JUMPABLE_GAMEOVER_1_1, JUMPABLE_SPEEDDOWN_1_1, GLIDABLE_GAMEOVER_1_1,
           GLIDABLE_SPEEDDOWN_1_1, BLOCKER_GAMEOVER_1_1, JUMPABLE_GAMEOVER_1_2, JUMPABLE_SPEEDDOWN_1_2,
           GLIDABLE_GAMEOVER_1_2, GLIDABLE_SPEEDDOWN_1_2, BLOCKER_GAMEOVER_1_2, BLOCKER_SPEEDDOWN_1_2,
           JUMPABLE_SPEEDDOWN_1_3, JUMPABLE_GAMEOVER_1_3, GLIDABLE_GAMEOVER_1_3, GLIDABLE_SPEEDDOWN_1_3,
           BOTH_GAMEOVER_1_3, BOTH_SPEEDDOWN_1_3, BLOCKER_SPEEDDOWN_1_1);

/// The template of each level-1 decor id: the id itself.
class LEVEL_1_DECOR_TEMPLATES final : public FixedTable<LEVEL_1_DECOR_TEMPLATES_rowIds, LEVEL_1_TEMPLATE_COLUMNS> {
public:
    static const LEVEL_1_DECOR_TEMPLATES& Instance();

private:
    LEVEL_1_DECOR_TEMPLATES();
};
using LEVEL_1_DECOR_TEMPLATESRow = TableRow;

/// The template of each level-1 trap full id; two two-lane traps wear their one-lane model.
class LEVEL_1_FULLID_TEMPLATES final : public FixedTable<LEVEL_1_FULLID_TEMPLATES_rowIds, LEVEL_1_TEMPLATE_COLUMNS> {
public:
    static const LEVEL_1_FULLID_TEMPLATES& Instance();

private:
    LEVEL_1_FULLID_TEMPLATES();
};
using LEVEL_1_FULLID_TEMPLATESRow = TableRow;

/// How many models, numbered from 0, each level-1 trap short id has.
class LEVEL_1_SHORTID_COUNT final : public FixedTable<LEVEL_1_SHORTID_COUNT_rowIds, LEVEL_1_COUNT_COLUMNS> {
public:
    static const LEVEL_1_SHORTID_COUNT& Instance();

private:
    LEVEL_1_SHORTID_COUNT();
};
using LEVEL_1_SHORTID_COUNTRow = TableRow;

} // namespace Tarvo
