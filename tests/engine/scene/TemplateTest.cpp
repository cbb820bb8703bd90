/*
 * Covers how JSON becomes objects and settings: templates with overrides, the wording of errors,
 * and assets that refer to one another. Files are written into the test's asset folder first and
 * then loaded through the same calls a game would make. Faults are read back from the log, and
 * taking the errors clears them, so each check sees only its own.
 */
#include "Probe.h"

namespace Tarvo {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Templates = ProbeTest;

TEST_F(Templates, OverridesReachIntoABaseWhoseReferencesStayInsideEachInstance) {
    // "Leaf" lies inside the base and must be found within each instance separately. "Root" lies
    // outside it and can be found only once the base hangs under an object of that name.
    WriteAsset("templates/Base.json", R"({"components": {"Probe": {"number": 1, "other": "Leaf"}}, "children": [
        {"name": "Branch", "children": [{"name": "Leaf", "components": {"Probe": {"onPoke": "Root:Ring"}}}]},
        {"name": "Spare"}]})");
    // Children are matched to those of the base by name, and a path such as "Branch/Leaf" reaches
    // one further down without repeating the levels between. "First" has no overrides and shows
    // that those of "Second" do not leak into the shared base.
    const auto root = Instantiate(R"({"name": "Root", "components": {"Probe": {}}, "children": [
        {"name": "First", "template": "templates/Base"},
        {"name": "Second", "template": "templates/Base", "components": {"Probe": {"number": 2}}, "children": [
            {"name": "Branch/Leaf", "components": {"Probe": {"number": 3}}},
            {"name": "Spare", "remove": true},
            {"name": "Added", "before": "Branch"}]}]})");

    const auto first = root->FindChild("First")->Get<Probe>();
    const auto second = root->FindChild("Second")->Get<Probe>();
    EXPECT_EQ(first->other->Owner().Path(), "Root/First/Branch/Leaf");
    EXPECT_EQ(second->other->Owner().Path(), "Root/Second/Branch/Leaf");
    // In turn: 1 from the base, 0 as the field's default, then the two overrides.
    EXPECT_THAT((std::array{first->number, first->other->number, second->number, second->other->number}),
                ElementsAre(1, 0, 2, 3));
    // Branch and Spare come from the base, Spare is removed and Added joins, which leaves two.
    EXPECT_EQ(second->Owner().ChildCount(), 2);
    EXPECT_EQ(second->Owner().Child(0)->Name(), "Added");

    // The signal carries a bool, while Ring takes nothing, so the argument is dropped on the way.
    second->other->onPoke(true);
    EXPECT_THAT(diary.lines, Contains("Root.ring"));
}

TEST_F(Templates, EachFaultGivesOneErrorThatNamesTheFileAndThePlace) {
    // The template contains itself, so loading must notice the loop rather than go on for ever.
    WriteAsset("templates/Loop.json", R"({"children": [{"template": "templates/Loop"}]})");
    const struct {
        std::string_view object;
        std::string_view place;
        std::string_view problem;
        /// Empty for the file under test.
        std::string_view file = {};
    } cases[] = {
        {R"({"name": )", "line 1", "syntax error"},
        {R"({"nmae": "A"})", "/nmae", "unknown field"},
        {R"({"layer": 32})", "/layer", "0 to 31"},
        {R"({"position": [1, 2]})", "/position", "3 numbers"},
        {R"({"children": [7]})", "/children/0", "expected a record"},
        {R"({"components": {"Prob": {}}})", "/components/Prob", "unknown component"},
        {R"({"components": {"Probe": {"count": 1}}})", "/components/Probe/count", "unknown field"},
        {R"({"components": {"Probe": {"number": "one"}}})", "/components/Probe/number", "expected a whole number"},
        {R"({"components": {"Probe": {"number": 4000000000}}})", "/components/Probe/number", "out of range"},
        {R"({"components": {"Probe": {"other": "Nobody"}}})", "/components/Probe/other", "no Probe at \"Nobody\""},
        {R"({"components": {"Probe": {"onPoke": "Sing"}}})", "/components/Probe/onPoke", "handler \"Sing\""},
        {R"({"components": {"Probe": {"source": "templates/None"}}})", "/components/Probe/source", "no file"},
        {R"({"components": {"Probe": {"source": "../secret"}}})", "/components/Probe/source", "leaves the asset"},
        {R"({"template": "templates/../../secret"})", "/template", "leaves the asset"},
        {R"({"template": "templates/None"})", "/template", "no file"},
        {R"({"template": "templates/Loop"})", "/children/0/template", "includes itself", "templates/Loop.json"},
    };
    // Each object is tried twice, once as a template and once within a scene's list. The place is
    // sought as a part of the message, so it also fits where the scene puts a longer path in
    // front.
    for (const auto& [object, place, problem, file] : cases) {
        SCOPED_TRACE(object);
        // Exactly one error is allowed, so a fault that sets off further complaints fails as well.
        const auto expectOneError = [&](std::string_view tested) {
            EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr(file.empty() ? tested : file), HasSubstr(place),
                                                            HasSubstr(problem))));
        };
        Instantiate(object);
        expectOneError("templates/Test");

        // Doubled braces stand for single ones in the format string, and the lone pair takes the
        // object.
        WriteAsset("scenes/broken.json", fmt::format(R"({{"objects": [{}]}})", object));
        const auto load = The<Scenes>().Load("broken", LoadMode::Additive);
        RunFrames();
        // A load that meets a fault must still finish, or whoever waits for it would wait for
        // ever.
        EXPECT_TRUE(load->isDone);
        expectOneError("scenes/broken.json");
    }
}

struct Tuning : SettingsAsset {
    void Describe(Fields& fields) override {
        fields("tint", tint);
        fields("next", next);
    }

    Color tint;
    Handle<Tuning> next;
};

TEST_F(Templates, SettingsAreSharedAndLoadByFolderInAStableOrder) {
    // Needed before any loading, since the files name their type as text.
    The<Registry>().Add<Tuning>();
    // The two files form a ring: b refers to a, whose `next` is a record written in place, and
    // that one refers back to b. Loading ends only if an asset can be found again while it is
    // still being read.
    WriteAsset("tuning/b.json", R"({"type": "Tuning", "next": "tuning/a"})");
    WriteAsset("tuning/a.json", R"({"type": "Tuning", "next": {"tint": "#FF000080", "next": "tuning/b"}})");
    auto& assets = The<Assets>();

    const auto all = assets.LoadFolder<Tuning>("tuning");
    // Comes out by name, though b was written first. Loading each by itself gives the same
    // handles, so there is one shared instance for each file.
    ASSERT_THAT(all, ElementsAre(assets.Load<Tuning>("tuning/a"), assets.Load<Tuning>("tuning/b")));
    // The last two digits are alpha: hexadecimal 80 is 128 of 255.
    EXPECT_EQ(all[0]->next->tint, Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(all[0]->next->next, all[1]);
    EXPECT_EQ(all[1]->next, all[0]);
    // A missing file asked for directly gives an empty handle and no error, as the single error
    // taken at the end belongs to the full path below.
    EXPECT_FALSE(assets.Load<Tuning>("tuning/c"));

    EXPECT_FALSE(assets.Load<Tuning>((files.Path() / "tuning/a").string()));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("leaves the asset folder")));
}

} // namespace
} // namespace Tarvo
