/*
 * Checks how the design tables turn rows of text into typed cells and find them again. Texts go in
 * through AddRowGeneric(), the row's id first and then its columns, and come out typed through
 * Value() or as normalised text through GetStringData() and the index operator. Bad cells and
 * failed lookups go to the log while the call carries on, so the tests take the logged errors and
 * compare them. An error left untaken fails the test when its engine is destroyed.
 */
#include "support/TestEngine.h"
#include "tables/Level1TemplateTables.h"
#include "tables/PaperTables.h"
#include "tables/SegmentTables.h"
#include "tables/TablesComponents.h"

namespace Tarvo {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> Cells(std::initializer_list<const char*> texts) {
    return {texts.begin(), texts.end()};
}

TEST(TableCells, ReadNumbersAsTheDesignersWriteThemWhateverTheLocale) {
    struct Case {
        const char* text;
        std::optional<double> number;
        std::optional<int> whole;
    };
    // A comma after a digit is dropped as a thousands separator wherever it stands, so "1,5" is
    // 15, but a leading one is refused. A whole number may have no fraction left and must fit an
    // int: "1.5e1" gives 15, while 2147483648, one past the largest int, is a number but not a
    // whole one.
    const Case cases[] = {
        {" 1.5 ", 1.5, std::nullopt},
        {"1,5", 15, 15},
        {"1,000.25", 1000.25, std::nullopt},
        {"(2)", -2, -2},
        {"2-", -2, -2},
        {"+7", 7, 7},
        {"3.0", 3, 3},
        {"1.5e1", 15, 15},
        {"\u00A4 4", 4, 4},
        {"-.5", -0.5, std::nullopt},
        {"2147483648", 2147483648.0, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt},
        {",5", std::nullopt, std::nullopt},
        {"1.2.3", std::nullopt, std::nullopt},
        {"--1", std::nullopt, std::nullopt},
        {"(1", std::nullopt, std::nullopt},
        {"1e", std::nullopt, std::nullopt},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(TableCells::ParseNumber(test.text), test.number) << test.text;
        EXPECT_EQ(TableCells::ParseWholeNumber(test.text), test.whole) << test.text;
    }
    EXPECT_EQ(TableCells::ParseBool(" TRUE "), true);
    EXPECT_EQ(TableCells::ParseBool("False"), false);
    EXPECT_EQ(TableCells::ParseBool("yes"), std::nullopt);
}

TEST(DesignTable, BuildsARowFromItsTextsAndGivesItsColumnsBack) {
    TestEngine test;
    DIFFICULTY_IDS difficulty;
    // The id is not counted as a column, so Value(0) reads the second text. In a Vec2 column the
    // comma parts the components, giving (1.5, 2); in a float column, as further down, "1,5" is
    // 15.
    difficulty.AddRowGeneric(Cells({"DIFFICULTY_0", "1.5,2"}));
    const TableRow& row = *difficulty.GetRow(DIFFICULTY_IDS_rowIds::DIFFICULTY_0);
    EXPECT_EQ(row.Value<Vec2>(0), Vec2(1.5f, 2));
    EXPECT_EQ(row.ToString(), "{_RANGE : (1.5, 2.0)} ");
    EXPECT_EQ(row.GetStringData("_RANGE"), "(1.5, 2.0)");
    // An unknown column name, here in the wrong case, or an index past either end yields an empty
    // text.
    EXPECT_EQ(row.GetStringData("_range"), "");
    EXPECT_EQ(row[1], "");
    EXPECT_EQ(row[-1], "");

    SEGMENT_MISC misc;
    // These six texts are an id, four columns and one too many, which is dropped.
    misc.AddRowGeneric(Cells({"SEGMENT_0", " 0.5 ", "  marble ", "walls", "1,5", "ignored"}));
    const TableRow& first = misc.Rows().front();
    EXPECT_EQ(first.Length(), 4);
    EXPECT_EQ(first.Value<float>(0), 0.5f);
    EXPECT_EQ(first.GetStringData("_TEXTURE_NAME_TOP"), "marble");
    EXPECT_EQ(first.Value<float>(3), 15);

    PAPER_TYPES papers;
    papers.AddRowGeneric(Cells({"PAPER_TYPE_DRAGGABLE", "TRUE", "false"}));
    EXPECT_EQ(papers.Rows().front().GetStringData("_IS_USABLE_FOR_STACK"), "False");
    EXPECT_EQ(papers.Rows().front().GetStringData("_ALLOW_RAND_POS"), "True");
}

TEST(DesignTable, LogsEachCellThatDoesNotParseAndStillAddsTheRow) {
    TestEngine test;
    MULTI_STAMP_ACTION_COUNT stamps;
    stamps.AddRowGeneric(Cells({"DIFFICULTY_0", "1,,2", "3.5"}));
    stamps.AddRowGeneric(Cells({"DIFFICULTY_1", "1,2,3", ""}));
    stamps.AddRowGeneric(Cells({"DIFFICULTY_2", "x,4"}));
    // Row 0 gives one error: the empty part of "1,,2" is skipped, leaving (1, 2). Row 1 gives two:
    // a third component is reported, but the first two are kept. Row 2 gives two: the bad x
    // becomes 0 beside a good 4, and its missing last cell is read as an empty one.
    EXPECT_THAT(test.log.TakeErrors(),
                ElementsAre("Failed To Convert _MAX_MULTI_STAMP_PAPER_PER_TRAP string: 3.5 to int",
                            "Incorrect number of parameters for Vector2 in 1,2,3",
                            "Failed To Convert _MAX_MULTI_STAMP_PAPER_PER_TRAP string:  to int",
                            "Error parsing x,4 Component: x parameter 0 of variable _ACTION_COUNT_RANGE",
                            "Failed To Convert _MAX_MULTI_STAMP_PAPER_PER_TRAP string:  to int"));
    ASSERT_EQ(stamps.Rows().size(), 3);
    EXPECT_EQ(stamps.Rows()[0].Value<Vec2>(0), Vec2(1, 2));
    EXPECT_EQ(stamps.Rows()[0].Value<int>(1), 0);
    EXPECT_EQ(stamps.Rows()[1].Value<Vec2>(0), Vec2(1, 2));
    EXPECT_EQ(stamps.Rows()[2].Value<Vec2>(0), Vec2(0, 4));

    PAPER_RAND_POSITIONS positions;
    positions.AddRowGeneric(Cells({"PAPER_RAND_POS_0", "1", "wide", "0"}));
    EXPECT_THAT(test.log.TakeErrors(), ElementsAre("Incorrect number of parameters for Vector2 in 1",
                                                   "Failed To Convert _RADIUS string: wide to float",
                                                   "Incorrect number of parameters for Vector2 in 0"));
    // A missing component stays 0, so "1" becomes (1, 0).
    EXPECT_EQ(positions.Rows().front().Value<Vec2>(0), Vec2(1, 0));

    TRAP_SEQUENCES sequences;
    sequences.AddRowGeneric(Cells({"TRAP_SEG_0_SEQ_0", "1,2,3,4"}));
    EXPECT_THAT(test.log.TakeErrors(), ElementsAre("Incorrect number of parameters for Vector3 in 1,2,3,4"));
    EXPECT_EQ(sequences.Rows().front().Value<Vec3>(0), Vec3(1, 2, 3));
}

TEST(DesignTable, FindsRowsByIdByNameAndByPositionAndLogsWhatItCannotFind) {
    TestEngine test;
    TRAP_SEQUENCES_COUNTS counts;
    // All eight rows carry the same id, "SEGMENT", so it cannot tell them apart. A name leads to a
    // position instead: SEGMENT_7 is the eighth row added, with 7 * 10 = 70.
    for (int i = 0; i < 8; ++i)
        counts.AddRowGeneric(Cells({"SEGMENT", std::to_string(i * 10).c_str()}));
    EXPECT_EQ(counts.GetRow("SEGMENT_7")->Value<int>(0), 70);
    EXPECT_EQ(counts.GetRow(" SEGMENT_2 ")->Value<int>(0), 20);
    EXPECT_EQ(counts.GetRow("3")->Value<int>(0), 30);
    EXPECT_EQ(counts.GetGenRow("SEGMENT_1")->GetStringData("_COUNT"), "10");
    EXPECT_EQ(counts.GetRow("segment_1"), nullptr);
    EXPECT_EQ(counts.GetRow(""), nullptr);

    SEGMENT_MISC misc;
    // This table has no rows, so by name SEGMENT_0 fails with the same message as SEGMENT_7, while
    // a lookup by id has a message of its own.
    EXPECT_EQ(misc.GetRow("SEGMENT_7"), nullptr);
    EXPECT_EQ(misc.GetRow("SEGMENT_0"), nullptr);
    EXPECT_EQ(misc.GetRow(SEGMENT_MISC_rowIds::SEGMENT_6), nullptr);
    const std::vector<std::string> errors = test.log.TakeErrors();
    ASSERT_EQ(errors.size(), 5);
    EXPECT_EQ(errors[0], "segment_1 is not a member of the rowIds enumeration.");
    EXPECT_EQ(errors[1], " is not a member of the rowIds enumeration.");
    EXPECT_EQ(errors[2], "SEGMENT_7 is not a member of the rowIds enumeration.");
    EXPECT_EQ(errors[3], "SEGMENT_0 is not a member of the rowIds enumeration.");
    EXPECT_TRUE(errors[4].starts_with("SEGMENT_6 not found: ")) << errors[4];

    SEGMENT_HILLS hills;
    EXPECT_EQ(hills.rowNames().size(), 7);
    hills.AddRowGeneric(Cells({"SEGMENT_0"}));
    // The row has an id and nothing else, so its 20 columns log one error each and fall back to 0.
    EXPECT_EQ(test.log.TakeErrors().size(), 20);
    EXPECT_EQ(hills.Rows().front().Length(), 20);
    EXPECT_EQ(hills.Rows().front()[19], "0");
    EXPECT_EQ(hills.Rows().front()[20], "");
}

TEST(DesignTable, BuildsItsRowsFromTheSceneWhenItWakes) {
    TestEngine test;
    // The JSON names the component by its type, so the type must be registered before the template
    // is instantiated.
    RegisterTablesComponents(The<Registry>());
    const Handle<SceneObject> object = test.Instantiate(R"({"components": {"PAPERS_COUNT": {"rows": [
        ["PAPER_TRAP_TYPE_STACK", "1,2", "2,3", "3,4", "4,5", "5,6", "6,7", "7,8", "8,9", "9,10", "10,11"],
        ["PAPER_TRAP_TYPE_MESSY", "0,1", "0,1", "0,1", "0,1", "0,1", "0,1", "0,1", "0,1", "0,1", "0,2"]
    ]}}})");
    const Handle<PAPERS_COUNT> table = object->Get<PAPERS_COUNT>();
    ASSERT_EQ(table->Rows().size(), 2);
    const TableRow& messy = *table->GetRow("PAPER_TRAP_TYPE_MESSY");
    EXPECT_EQ(messy.Length(), 10);
    // Index 9 is the eleventh text, "0,2", as the id is not counted; it reads back in the vector's
    // own notation.
    EXPECT_EQ(messy[9], "(0.0, 2.0)");
    EXPECT_EQ(messy.GetStringData("_DIFFICULTY_9"), "(0.0, 2.0)");
    EXPECT_EQ(messy[10], "");
}

TEST(Level1TemplateTables, NameTheTemplatesAndModelCountsOfLevelOne) {
    TestEngine test;
    const auto templateOf = [](const auto& table, std::string_view id) {
        const TableRow* row = table.GetRow(id);
        return row ? row->GetStringData("TEMPLATE_NAME") : "none";
    };
    EXPECT_EQ(templateOf(LEVEL_1_DECOR_TEMPLATES::Instance(), "DE_1_7"), "DE_1_7");
    EXPECT_EQ(templateOf(LEVEL_1_FULLID_TEMPLATES::Instance(), "JUMPABLE_SPEEDDOWN_1_2_0"), "JUMPABLE_SPEEDDOWN_1_1_0");
    EXPECT_EQ(templateOf(LEVEL_1_FULLID_TEMPLATES::Instance(), "GLIDABLE_SPEEDDOWN_1_2_0"), "GLIDABLE_SPEEDDOWN_1_1_0");
    EXPECT_EQ(templateOf(LEVEL_1_FULLID_TEMPLATES::Instance(), "BOTH_SPEEDDOWN_1_2_0"), "none");
    // Taking the error here lets the last check of the test expect an empty log.
    EXPECT_THAT(test.log.TakeErrors(), ElementsAre("BOTH_SPEEDDOWN_1_2_0 is not a member of the rowIds enumeration."));

    const TableRow& decor = *LEVEL_1_DECOR_TEMPLATES::Instance().GetRow(LEVEL_1_DECOR_TEMPLATES_rowIds::DE_1_11);
    EXPECT_EQ(decor.ToString(), "{TEMPLATE_NAME : DE_1_11} {NAME : ministry_exit} ");
    EXPECT_EQ(decor.GetStringData("_TEMPLATE_NAME"), "");

    const LEVEL_1_SHORTID_COUNT& counts = LEVEL_1_SHORTID_COUNT::Instance();
    EXPECT_EQ(counts.GetRow("BLOCKER_GAMEOVER_1_1")->Value<int>(0), 5);
    EXPECT_EQ(counts.GetRow("BOTH_SPEEDDOWN_1_3")->GetStringData("COUNT"), "2");
    EXPECT_EQ(counts.GetRow("BOTH_SPEEDDOWN_1_3")->GetStringData("_COUNT"), "");

    // Every short id's models have a full id, and the full ids are no more than those.
    int variants = 0;
    // A count of 5 for BLOCKER_GAMEOVER_1_1 asks for the full ids from BLOCKER_GAMEOVER_1_1_0 to
    // BLOCKER_GAMEOVER_1_1_4. One index walks both the names and the rows, so the two must be in
    // the same order.
    for (size_t i = 0; i < counts.rowNames().size(); ++i)
        for (int model = 0; model < counts.Rows()[i].Value<int>(0); ++model, ++variants)
            EXPECT_NE(LEVEL_1_FULLID_TEMPLATES::Instance().GetRow(fmt::format("{}_{}", counts.rowNames()[i], model)),
                      nullptr);
    // The ids asked for all differ, so once they are all found, equal totals leave no full id
    // without a short one.
    EXPECT_EQ(variants, LEVEL_1_FULLID_TEMPLATES::Instance().Rows().size());
    EXPECT_THAT(test.log.TakeErrors(), IsEmpty());
}

} // namespace

} // namespace Tarvo
