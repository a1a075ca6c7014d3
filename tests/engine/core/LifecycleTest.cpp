/*
 * Records the lifecycle calls of components as "id:call" strings and compares them with the
 * expected order. The fixture points a file-wide journal at its own list, and each Recorder
 * appends to it whenever the runtime calls one of its hooks. Tests build objects directly, through
 * a scene builder or from a template, then step the world and read the list. Several clear the
 * list midway so that only the later calls are compared. The rest check handles, lookups, sibling
 * order and messages without relying on the journal.
 */
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A global, because components are constructed by the runtime and have no path to the fixture. It
// is set only between SetUp and TearDown.
std::vector<std::string>* journal = nullptr;

// Writes every lifecycle call into the test's journal.
class Recorder : public Component {
public:
    std::string id = "r";

protected:
    void Note(const char* what) {
        // The world is destroyed with the fixture, after TearDown has cleared the journal, so a
        // hook called that late must find null and write nothing.
        if (journal) journal->push_back(id + ":" + what);
    }
    void OnCreate() override { Note("create"); }
    void OnActivate() override { Note("activate"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDeactivate() override { Note("deactivate"); }
    void OnDestroy() override { Note("destroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { journal = &calls; }
    void TearDown() override { journal = nullptr; }
    std::vector<std::string> calls;
    TestWorld world{0.02f};

    // Matches anywhere in the entry and keeps the order, so "spawn:" finds both the before and the
    // after mark.
    std::vector<std::string> Only(const std::string& what) const {
        std::vector<std::string> out;
        for (auto& c : calls)
            if (c.find(what) != std::string::npos) out.push_back(c);
        return out;
    }
};

// Spawns a template instance from its frame call, once.
class Spawner : public Component {
protected:
    void OnFrame() override {
        if (!done) {
            done = true;
            journal->push_back("spawn:before");
            // The marks on either side show which calls happen inside Instantiate itself.
            GetRuntime().Instantiate("Thing", {1, 2, 0});
            journal->push_back("spawn:after");
        }
    }
    bool done = false;
};

} // namespace

// Create, activate and start appear once. From then on each 0.02 s step repeats physics, frame and
// late.
TEST_F(LifecycleTest, CallsRunInTheDocumentedOrder) {
    Object& o = world.CreateObject("A");
    o.AddComponent<Recorder>();
    world.Step(0.02f);
    world.Step(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"r:create", "r:activate", "r:start", "r:physics", "r:frame",
                                               "r:late", "r:physics", "r:frame", "r:late"}));
}

TEST_F(LifecycleTest, SceneObjectsStartAfterAllOfThemWereCreatedAndActivated) {
    world.runtime.Scenes().RegisterScene("Two", [](Scene& s) {
        s.CreateObject("A").AddComponent<Recorder>().id = "a";
        s.CreateObject("B").AddComponent<Recorder>().id = "b";
    });
    world.runtime.Scenes().LoadScene("Two", LoadSceneMode::Additive);
    world.Step(0.02f);
    // Two creates, two activates and two starts make six entries. The loop calls that follow do
    // not matter here.
    std::vector<std::string> head(calls.begin(), calls.begin() + 6);
    EXPECT_EQ(head, (std::vector<std::string>{"a:create", "a:activate", "b:create", "b:activate", "a:start",
                                              "b:start"}));
}

TEST_F(LifecycleTest, BuilderFieldsAreSetBeforeCreation) {
    world.runtime.Scenes().RegisterScene("Fields", [](Scene& s) {
        auto& r = s.CreateObject("A").AddComponent<Recorder>();
        // The id is written after AddComponent returns, yet create already sees it. Creation
        // therefore waits until the builder has finished; otherwise the entry would read
        // "r:create".
        r.id = "set-by-builder";
    });
    world.runtime.Scenes().LoadScene("Fields", LoadSceneMode::Additive);
    // No step has run, so the entries come from LoadScene itself. The assertion also keeps front()
    // off an empty list.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "set-by-builder:create");
}

TEST_F(LifecycleTest, TemplateInstancedDuringAFrameIsCreatedInsideTheCallAndStartsLater) {
    world.runtime.RegisterTemplate("Thing", [](Object& root) {
        root.AddComponent<Recorder>().id = "t";
        root.CreateChild("Child").AddComponent<Recorder>().id = "c";
    });
    world.CreateObject("S").AddComponent<Spawner>();
    world.Step(0.02f);
    auto frame = Only("spawn:");
    ASSERT_EQ(frame.size(), 2u);
    auto it = std::find(calls.begin(), calls.end(), "spawn:before");
    // The four entries right after the first mark. The parent is created and activated before its
    // child, and the second mark must come directly after them.
    std::vector<std::string> inside(it + 1, it + 5);
    EXPECT_EQ(inside, (std::vector<std::string>{"t:create", "t:activate", "c:create", "c:activate"}));
    EXPECT_EQ(*(it + 5), "spawn:after");
    // The instance was made during the frame call, so its start waits for the next step and then
    // runs exactly once.
    EXPECT_TRUE(Only("t:start").empty());
    world.Step(0.02f);
    EXPECT_EQ(Only("t:start").size(), 1u);
    Object* clone = world.runtime.Find("Thing(Clone)");
    ASSERT_NE(clone, nullptr);
    EXPECT_FLOAT_EQ(clone->transform.Position().y, 2.0f);
}

TEST_F(LifecycleTest, DisabledComponentGetsNoFrameCallsAndActivationRunsEachTime) {
    auto& r = world.CreateObject("A").AddComponent<Recorder>();
    world.Step(0.02f);
    calls.clear();
    // The step taken while disabled adds nothing after "r:deactivate". Enabling again brings an
    // activate, but no second create or start.
    r.SetEnabled(false);
    world.Step(0.02f);
    r.SetEnabled(true);
    world.Step(0.02f);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"r:deactivate", "r:activate", "r:physics", "r:frame", "r:late"}));
}

TEST_F(LifecycleTest, ParentDeactivationReachesChildrenAndActiveInHierarchy) {
    Object& parent = world.CreateObject("P");
    Object& child = parent.CreateChild("C");
    child.AddComponent<Recorder>(); // on a live object: created and activated inside the call
    parent.SetActive(false);
    // The child's own flag stays on. Only the state that takes its parents into account goes off,
    // and that is what triggers the child's deactivate.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    parent.SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"r:create", "r:activate", "r:deactivate", "r:activate"}));
}

TEST_F(LifecycleTest, ObjectCreatedInactiveIsCreatedOnlyWhenFirstActivated) {
    world.runtime.Scenes().RegisterScene("Inactive", [](Scene& s) {
        Object& o = s.CreateObject("Hidden");
        o.AddComponent<Recorder>();
        o.SetActive(false);
    });
    world.runtime.Scenes().LoadScene("Inactive", LoadSceneMode::Additive);
    world.Step(0.02f);
    EXPECT_TRUE(calls.empty());
    Object* hidden = nullptr;
    // Find returns active objects only, so the hidden one is searched for in the full list,
    // inactive ones included.
    for (Object* o : world.runtime.AllObjects(true))
        if (o->name == "Hidden") hidden = o;
    ASSERT_NE(hidden, nullptr);
    // Create and activate run inside this call. No step follows, so start is not in the list.
    hidden->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"r:create", "r:activate"}));
}

TEST_F(LifecycleTest, DestructionIsDeferredAndStaleHandlesReadAsNone) {
    Object& o = world.CreateObject("A");
    auto& r = o.AddComponent<Recorder>();
    Object& child = o.CreateChild("Child");
    Ref<Object> ref(o);
    Ref<Recorder> compRef(r);
    Ref<Object> childRef(child);
    world.Step(0.02f);
    calls.clear();
    Destroy(o);
    Destroy(o);       // twice is harmless
    EXPECT_TRUE(ref); // still there until the end of the frame
    world.Step(0.02f);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(compRef);
    EXPECT_FALSE(childRef);
    // The object lives through one more full frame and is then deactivated and destroyed. Asking
    // twice still gives a single destroy, and the handles to the component and the child go empty
    // with it.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"r:physics", "r:frame", "r:late", "r:deactivate", "r:destroy"}));
    EXPECT_EQ(world.runtime.Find("A"), nullptr);
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject) {
    Object& o = world.CreateObject("A");
    auto& r = o.AddComponent<Recorder>();
    Ref<Recorder> ref(r);
    Destroy(r);
    world.Step(0.02f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(o.GetComponent<Recorder>(), nullptr);
    EXPECT_NE(world.runtime.Find("A"), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsGameTime) {
    Object& o = world.CreateObject("A");
    Ref<Object> ref(o);
    Destroy(o, 0.1f);
    // 0.08 s lies short of the 0.1 s delay and the next 0.04 s passes it. Staying a frame away
    // from the limit keeps float rounding from deciding the result.
    world.StepSeconds(0.08f);
    EXPECT_TRUE(ref);
    world.StepSeconds(0.04f);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, LookupsFindActiveOnlyUnlessAsked) {
    Object& a = world.CreateObject("A");
    a.tag = "Player";
    a.AddComponent<Recorder>();
    Object& b = world.CreateObject("B");
    b.AddComponent<Recorder>();
    b.SetActive(false);
    EXPECT_EQ(world.runtime.FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(world.runtime.FindObjectsOfType<Recorder>(true).size(), 2u);
    EXPECT_EQ(world.runtime.FindWithTag("Player"), &a);
    EXPECT_EQ(world.runtime.Find("B"), nullptr);
    // The search through the children begins with the object itself, which has no children here.
    EXPECT_EQ(a.GetComponentInChildren<Recorder>(), a.GetComponent<Recorder>());
}

TEST_F(LifecycleTest, ChildRecreatedInCreationOrderInsideItsParent) {
    Object& p = world.CreateObject("P");
    Object& c1 = p.CreateChild("C1");
    Object& c2 = p.CreateChild("C2");
    EXPECT_EQ(p.transform.GetChild(0), &c1.transform);
    EXPECT_EQ(p.transform.GetChild(1), &c2.transform);
    c2.transform.SetSiblingIndex(0);
    EXPECT_EQ(p.transform.GetChild(0), &c2.transform);
    // With two children, index 5 gives null and logs an error instead of failing harder.
    EXPECT_EQ(p.transform.GetChild(5), nullptr);
    EXPECT_TRUE(world.log.Contains(LogLevel::Error, "out of bounds"));
}

TEST_F(LifecycleTest, MessagesReachNamedHandlersOnEveryComponent) {
    Object& o = world.CreateObject("A");
    int hits = 0;
    o.AddComponent<Recorder>().RegisterHandler("StartInteraction", [&] { ++hits; });
    o.AddComponent<Recorder>().RegisterHandler("StartInteraction", [&] { ++hits; });
    // The result tells whether anything handled the message. One handler does not stop the next,
    // so both components are reached.
    EXPECT_TRUE(o.SendMessage("StartInteraction"));
    EXPECT_FALSE(o.SendMessage("Missing"));
    EXPECT_EQ(hits, 2);
}
