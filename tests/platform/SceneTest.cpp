/*
 * Checks the life of components, routines that wait across frames, events whose subscribers change
 * while they are raised, and the naming of enum values. Scene tests have components and routines
 * append to one list, Steps, and compare it after each stage, so order matters as much as content.
 * Event tests need no engine and mostly count calls per listener. Quiet events add marks, which
 * silence a subscriber without removing it.
 */
#include "platform/scene/Scene.h"

#include <gmock/gmock.h>

#include <cctype>
#include <string>

#include "platform/base/Enum.h"
#include "platform/base/QuietEvent.h"
#include "platform/scene/Template.h"
#include "platform/system/Task.h"
#include "support/EngineTest.h"

namespace rz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SceneTest : public EngineTest {
protected:
    // Probes hold a reference to Steps and write to it when destroyed, so the scene must be
    // emptied here, before the members go.
    ~SceneTest() override { Scene::Clear(); }

    // Taking empties the list, so each check sees only what happened since the one before.
    std::vector<std::string> Take() { return std::exchange(Steps, {}); }

    std::vector<std::string> Steps;
};

class Probe : public Component {
public:
    // Keeps a reference, so the list must outlive the component.
    explicit Probe(std::vector<std::string>& steps) : Steps(steps) {}

    std::function<void()> EachFrame;

private:
    void Note(const char* step) { Steps.push_back(Object().Name + " " + step); }
    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override {
        // Runs ahead of the note: a callback that throws leaves no frame entry, and one that
        // destroys the object has its destroy entry come first.
        if (EachFrame) EachFrame();
        Note("frame");
    }
    void OnDestroy() override { Note("destroy"); }

    std::vector<std::string>& Steps;
};

TEST_F(SceneTest, HiddenObjectsAreCreatedAtOnceButStartOnlyWhenShown) {
    const Template hut("hut", [&](SceneObject& object) {
        object.AddChild("door").AddComponent<Probe>(Steps);
        object.AddComponent<Probe>(Steps);
    });
    // The prototype already has its components, yet none of them has run a step. Only instances
    // are created in that sense.
    EXPECT_NE(hut.Prototype().Find<Probe>(), nullptr);
    EXPECT_THAT(Take(), IsEmpty());

    SceneObject& island = Scene::Root().AddChild("island");
    island.SetActive(false);
    hut.Instantiate(island);
    RunFrames();
    // The parent comes before its child, although the door's probe was added first.
    EXPECT_THAT(Take(), ElementsAre("hut create", "door create"));

    // Switching back and forth before the next frame must still lead to a single start.
    island.SetActive(true);
    island.SetActive(false);
    island.SetActive(true);
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("hut start", "door start", "hut frame", "door frame"));
}

TEST_F(SceneTest, AnObjectMayDestroyItselfInItsOwnStep) {
    SceneObject& object = Scene::Root().AddChild("camp");
    Probe& probe = object.AddComponent<Probe>(Steps);
    const Handle<Probe> handle = &probe;
    probe.EachFrame = [&] {
        object.Destroy();
        // The handle is empty and the child gone at once, but the probe itself must last until its
        // step returns, since it still notes its frame under the object's name.
        EXPECT_EQ(handle.Get(), nullptr);
        EXPECT_EQ(Scene::Root().ChildCount(), 0);
    };
    RunFrames(2);
    EXPECT_THAT(Take(), ElementsAre("camp create", "camp start", "camp destroy", "camp frame"));
    // Going through an empty handle throws and does not touch the destroyed component.
    EXPECT_THROW((void)handle->IsEnabled(), Error);
}

TEST_F(SceneTest, AFailingStepIsLoggedAndTheFrameGoesOn) {
    Scene::Root().AddChild("bad").AddComponent<Probe>(Steps).EachFrame = [] { throw Error("broken"); };
    Scene::Root().AddChild("good").AddComponent<Probe>(Steps);
    RunFrames();
    // The failing probe comes first, so this entry shows that the same frame went on to the next
    // one.
    EXPECT_EQ(Steps.back(), "good frame");
    EXPECT_THAT(TakeExceptions(), ElementsAre("broken"));
}

Routine Fail() {
    // The wait puts the failure into a later frame, when the routine is resumed and no longer
    // inside the call that started it.
    co_await NextFrame();
    throw Error("inner");
}

// The list is passed by pointer and must outlive the routine, which may be ended at any of its
// waits.
Routine Stages(std::vector<std::string>* steps) {
    // Lives in the routine's own frame, so it also runs when the routine is destroyed in the
    // middle of a wait.
    const ScopeExit leave([steps] { steps->push_back("left"); });
    steps->push_back("first");
    co_await EndOfFrame();
    steps->push_back("end of frame");
    try {
        // An exception from the awaited routine comes out of this expression and can be caught as
        // from a plain call.
        co_await Fail();
    } catch (const Error& failure) {
        steps->push_back(failure.what());
    }
    Task<std::string> task([] { return std::string("task"); });
    co_await task.Completion();
    steps->push_back(task.TakeResult());
    co_await RealSeconds(1);
    steps->push_back("late");
}

TEST_F(SceneTest, RoutinesBeginAtOnceWaitAndDieWithTheirOwner) {
    Component& owner = Scene::Root().AddChild("owner").AddComponent<Component>();
    owner.StartRoutine(Stages(&Steps));
    // Starting runs the routine up to its first wait, before any frame has passed.
    EXPECT_THAT(Take(), ElementsAre("first"));
    // Each frame brings exactly one step: the end of the first, then the inner failure that waited
    // for the next, then the finished task.
    for (const char* step : {"end of frame", "inner", "task"}) {
        RunFrames();
        EXPECT_THAT(Take(), ElementsAre(step));
    }
    // The routine is ended at 0.9 of its 1 second. The frames after that would bring the last step
    // if it were still alive.
    RunSeconds(0.9);
    owner.DestroyComponent();
    RunSeconds(1);
    EXPECT_THAT(Take(), ElementsAre("left"));
}

Routine DestroyOwner(Component* owner, std::vector<std::string>* steps) {
    co_await NextFrame();
    // The routine is running while its owner goes. It carries on to its next wait and is not
    // resumed after that.
    owner->Object().Destroy();
    steps->push_back("runs to its next wait");
    co_await NextFrame();
    steps->push_back("never");
}

TEST_F(SceneTest, ARoutineMayDestroyItsOwnerOrFail) {
    Component& owner = Scene::Root().AddChild("owner").AddComponent<Component>();
    // Nobody awaits this one, so its error goes to the log, and the routine beside it is not
    // disturbed.
    owner.StartRoutine(Fail());
    owner.StartRoutine(DestroyOwner(&owner, &Steps));
    RunFrames(3);
    EXPECT_THAT(Take(), ElementsAre("runs to its next wait"));
    EXPECT_THAT(TakeExceptions(), ElementsAre("inner"));
}

// The name is taken by value, so the routine keeps its own copy after the caller's temporary is
// gone.
Routine WaitForever(std::string name, std::vector<std::string>* steps) {
    const ScopeExit leave([name, steps] { steps->push_back(name + " left"); });
    for (;;) co_await NextFrame();
}

TEST_F(SceneTest, StoppingAnOwnersRoutinesEndsThemInTheirOrderAndNoOthers) {
    Component& first = Scene::Root().AddChild("first").AddComponent<Component>();
    Component& second = Scene::Root().AddChild("second").AddComponent<Component>();
    // The two owners' routines are interleaved, so ending the first owner's must skip over b.
    first.StartRoutine(WaitForever("a", &Steps));
    second.StartRoutine(WaitForever("b", &Steps));
    first.StartRoutine(WaitForever("c", &Steps));
    RunFrames();

    first.StopRoutines();
    EXPECT_THAT(Take(), ElementsAre("a left", "c left"));
    // Stopping affects only what was running then. A routine started later waits on until its
    // owner is destroyed.
    first.StartRoutine(WaitForever("d", &Steps));
    RunFrames(2);
    EXPECT_THAT(Take(), IsEmpty());
    second.DestroyComponent();
    first.DestroyComponent();
    EXPECT_THAT(Take(), ElementsAre("b left", "d left"));
}

struct Listener {
    std::function<void()> Action;
    int Calls = 0;

    void Hear() {
        // Counted before the action runs, so an action that reads Calls sees the present call
        // included.
        ++Calls;
        if (Action) Action();
    }
};

TEST(EventTest, SubscribersMayComeAndGoWhileItIsRaised) {
    Event<int> event;
    Listener first, leaving, staying, coming;
    first.Action = [&] {
        event.Unsubscribe<&Listener::Hear>(&first);
        event.Unsubscribe<&Listener::Hear>(&leaving);
        event.Subscribe<&Listener::Hear>(&coming);
    };
    for (Listener* listener : {&first, &leaving, &staying}) event.Subscribe<&Listener::Hear>(listener);
    event.Raise(1);
    event.Raise(2);
    // The leaving listener is removed before its turn and hears nothing. The coming one, added
    // during the first raise, is heard from the second on.
    EXPECT_THAT((std::array{first.Calls, leaving.Calls, staying.Calls, coming.Calls}), ElementsAre(1, 0, 2, 1));
}

TEST(EventTest, AQuietEventKeepsItsWalkWhileItsSubscriptionsMoveToALargerBlock) {
    QuietEvent<> event;
    Listener first, second;
    std::array<Listener, 5> coming;
    first.Action = [&] {
        // Without this guard the second raise would subscribe the five listeners again.
        if (first.Calls > 1) return;
        for (Listener& listener : coming) event.Subscribe<&Listener::Hear>(&listener);
        event.Unsubscribe<&Listener::Hear>(&coming[1]);
    };
    event.Subscribe<&Listener::Hear>(&first);
    event.Subscribe<&Listener::Hear>(&second);
    event.Raise();
    EXPECT_EQ(second.Calls, 1) << "the walk goes on in the grown block";
    event.Raise();
    // The five newcomers missed the first raise. In the second they are heard once each, except
    // the one that was removed.
    EXPECT_THAT((std::array{first.Calls, second.Calls, coming[0].Calls, coming[1].Calls, coming[4].Calls}),
                ElementsAre(2, 2, 1, 0, 1));
    EXPECT_TRUE(event.HasSubscribers());
    event.Clear();
    event.Raise();
    EXPECT_FALSE(event.HasSubscribers());
    EXPECT_EQ(first.Calls, 2);
}

// Global because one of the subscribers is a free function without an owner that could hold it.
// Each raise needs it cleared first.
std::string QuietOrder;
struct Named {
    char Name;
    void Hear() const { QuietOrder += Name; }
    void HearLoudly() const { QuietOrder += static_cast<char>(std::toupper(Name)); }
};
void HearFreely() {
    QuietOrder += '!';
}
void NeverHeard() {}

TEST(EventTest, AQuietEventTellsItsSubscribersApartByOwnerAndCall) {
    QuietEvent<> event;
    std::array<Named, 7> named{{{'a'}, {'b'}, {'c'}, {'d'}, {'e'}, {'f'}, {'g'}}};
    // More subscribers than the first block holds, of three calls, one without an owner.
    for (const Named& each : named) event.Subscribe<&Named::Hear>(&each);
    event.Subscribe<&Named::HearLoudly>(&named[1]);
    event.Subscribe(Delegate<>::Bind<&HearFreely>());
    QuietOrder.clear();
    event.Raise();
    // Calls follow the order of subscription. Owner b is in it twice, once for each of its two
    // methods.
    EXPECT_EQ(QuietOrder, "abcdefgB!");

    // Removes only this pair of owner and method: the capital B remains, and the others keep their
    // order.
    event.Unsubscribe<&Named::Hear>(&named[1]);
    event.Unsubscribe(Delegate<>::Bind<&HearFreely>());
    // Neither was ever subscribed.
    event.Unsubscribe<&Named::HearLoudly>(&named[0]);
    event.Unsubscribe(Delegate<>::Bind<&NeverHeard>());
    QuietOrder.clear();
    event.Raise();
    EXPECT_EQ(QuietOrder, "acdefgB");
}

TEST(EventTest, AQuietEventsOnlySubscriberMayBringAnotherAndLeave) {
    QuietEvent<> event;
    Listener alone, brought;
    alone.Action = [&] {
        event.Subscribe<&Listener::Hear>(&brought);
        event.Unsubscribe<&Listener::Hear>(&alone);
    };
    event.Subscribe<&Listener::Hear>(&alone);
    EXPECT_TRUE(event.HasSubscribers());
    event.Raise();
    event.Raise();
    // The newcomer is not heard in the raise that brought it, so each listener gets one of the
    // two.
    EXPECT_THAT((std::array{alone.Calls, brought.Calls}), ElementsAre(1, 1));
    event.Unsubscribe<&Listener::Hear>(&brought);
    EXPECT_FALSE(event.HasSubscribers());

    // A lone subscriber goes with a move, and a clear takes it.
    QuietEvent<> single, moved;
    single.Subscribe<&Listener::Hear>(&brought);
    moved = std::move(single);
    // The event that was moved from has nobody left to tell. Only the next raise reaches the
    // listener, which takes its count from 1 to 2.
    single.Raise();
    moved.Raise();
    moved.Clear();
    moved.Raise();
    EXPECT_EQ(brought.Calls, 2);
}

TEST(EventTest, AQuietSubscriberIsPassedOverWhileItsMarkIsSet) {
    QuietEvent<> event;
    Listener marked, plain, leaving;
    QuietMark mark;
    leaving.Action = [&] { event.Unsubscribe<&Listener::Hear>(&leaving); };
    event.Subscribe<&Listener::Hear>(&leaving);
    event.Subscribe<&Listener::Hear>(&marked, &mark);
    event.Subscribe<&Listener::Hear>(&plain);
    event.Raise();
    mark.Set(true);
    event.Raise();
    mark.Set(false);
    event.Raise();
    // The marked listener misses the second of three raises. The leaving one removes itself in the
    // first, which must not upset the marks of those behind it.
    EXPECT_THAT((std::array{marked.Calls, plain.Calls, leaving.Calls}), ElementsAre(2, 3, 1));
    event.Unsubscribe<&Listener::Hear>(&marked);
    event.Raise();
    EXPECT_THAT((std::array{marked.Calls, plain.Calls}), ElementsAre(2, 4)) << "unsubscribing ignores the mark";
}

TEST(EventTest, AnEventGivenItsFirstMarkWhileItIsRaisedCountsThoseThereAlready) {
    QuietEvent<> event;
    Listener first, leaving, plain, marked;
    QuietMark mark;
    // The fourth subscription outgrows the first block in the middle of the raise, and leaves a gap before the mark.
    first.Action = [&] {
        // Only the first raise may change the subscriptions. Later ones would add the marked
        // listener again.
        if (first.Calls > 1) return;
        event.Unsubscribe<&Listener::Hear>(&leaving);
        event.Subscribe<&Listener::Hear>(&marked, &mark);
    };
    for (Listener* listener : {&first, &leaving, &plain}) event.Subscribe<&Listener::Hear>(listener);
    event.Raise();
    EXPECT_THAT((std::array{first.Calls, leaving.Calls, plain.Calls, marked.Calls}), ElementsAre(1, 0, 1, 0));
    event.Raise();
    mark.Set(true);
    event.Raise();
    // Three raises reach the plain listeners. The marked one joined during the first and was
    // silent in the third, which leaves one call.
    EXPECT_THAT((std::array{first.Calls, plain.Calls, marked.Calls}), ElementsAre(3, 3, 1));

    // With the plain ones gone, the marked one is heard exactly while its mark is clear.
    event.Unsubscribe<&Listener::Hear>(&first);
    event.Unsubscribe<&Listener::Hear>(&plain);
    event.Raise();
    mark.Set(false);
    event.Raise();
    EXPECT_THAT((std::array{first.Calls, plain.Calls, marked.Calls}), ElementsAre(3, 3, 2));
}

TEST(EventTest, TheCountOfAwakeSubscribersFollowsTheirMarksThroughLeavingAndMoving) {
    QuietEvent<> event;
    Listener awake, leaving, late;
    QuietMark awakeMark, leavingMark;
    event.Subscribe<&Listener::Hear>(&awake, &awakeMark);
    event.Subscribe<&Listener::Hear>(&leaving, &leavingMark);
    awakeMark.Set(true);
    leavingMark.Set(true);
    // Both subscribers are marked, so this raise reaches nobody.
    event.Raise();
    awakeMark.Set(false);
    event.Raise();
    EXPECT_THAT((std::array{awake.Calls, leaving.Calls}), ElementsAre(1, 0));

    // Gone while quiet, and gone while awake: either way its mark no longer counts for the event.
    event.Unsubscribe<&Listener::Hear>(&leaving);
    leavingMark.Set(false);
    leavingMark.Set(true);
    event.Raise();
    event.Subscribe<&Listener::Hear>(&leaving, &leavingMark);
    leavingMark.Set(false);
    event.Unsubscribe<&Listener::Hear>(&leaving);
    leavingMark.Set(true);
    event.Raise();
    // The awake listener has heard three raises: one before the other left, and one after each
    // departure. The other was marked at every raise it was subscribed for.
    EXPECT_THAT((std::array{awake.Calls, leaving.Calls}), ElementsAre(3, 0));

    // A storage that is replaced moves its event: the marks count for the new place, and the old one starts empty.
    awakeMark.Set(true);
    QuietEvent<> moved = std::move(event);
    // The mark changes after the move and has to wake the subscriber in its new event.
    awakeMark.Set(false);
    moved.Raise();
    event.Subscribe<&Listener::Hear>(&late);
    event.Raise();
    EXPECT_THAT((std::array{awake.Calls, late.Calls}), ElementsAre(4, 1));
    moved.Clear();
    // The mark is still set when it is given here, so the listener starts silent and is woken by
    // the next line.
    moved.Subscribe<&Listener::Hear>(&late, &leavingMark);
    leavingMark.Set(false);
    moved.Raise();
    EXPECT_THAT((std::array{awake.Calls, late.Calls}), ElementsAre(4, 2)) << "a cleared event counts afresh";
}

TEST(EventTest, MarksRunOutAsAnErrorAndTheirPlacesAreTakenAgain) {
    std::vector<std::unique_ptr<QuietMark>> marks;
    EXPECT_THROW(
        while (marks.size() <= (std::size_t{1} << 20)) {
            marks.push_back(std::make_unique<QuietMark>());
            marks.back()->Set(true);
        },
        Error);
    // The mark that failed never entered the list, so the last one here is the last that was made.
    const std::uint32_t place = marks.back()->Place();
    marks.pop_back();
    const QuietMark again;
    EXPECT_EQ(again.Place(), place);
    // The previous holder was set when it was destroyed, so giving a place back must clear it.
    EXPECT_FALSE(again.IsSet()) << "a place given back is clear";
    // This entry must read 0 even while the places of all the marks still in the list are set.
    EXPECT_EQ(QuietMark::All()[QuietMark::NEVER_PLACE], 0);
}

// Next follows Far and is 0x11. Near is declared last but has a smaller value, so the list of
// values, -1, 2, 16, 17, differs from the order written here.
RZ_ENUM(EnumSample, None = -1, Far = 0x10, Next, Near = 2, );

TEST(EnumTest, KnowsNamesAcrossGapsAndSurvivesUnknownValues) {
    EXPECT_THAT(EnumValues<EnumSample>(),
                ElementsAre(EnumSample::None, EnumSample::Near, EnumSample::Far, EnumSample::Next));
    EXPECT_EQ(FindEnum<EnumSample>("Next"), EnumSample::Next);
    EXPECT_EQ(FindEnum<EnumSample>("next"), std::nullopt);
    // 3 falls into the gap between Near and Far. It is not defined, and its name is the number
    // itself.
    EXPECT_FALSE(IsDefined(EnumSample{3}));
    EXPECT_EQ(EnumName(EnumSample{3}), "3");
}

}  // namespace
}  // namespace rz
