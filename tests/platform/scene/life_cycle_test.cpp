/*
 * Records the callbacks that components receive as nodes are mounted, shown, hidden and destroyed,
 * and compares their exact order. `Witness` writes its node's name with each event into a list
 * shared by the whole test, and `taken` empties that list, so each expectation covers what
 * happened since the last one. A `Witness` can also run an action during its own creation, which
 * is how the tests interfere at the most delicate moment. Later tests cover scene loading and how
 * errors are treated in play and during the launch.
 */
#include <gmock/gmock.h>

#include "support/bare_runtime.hpp"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Events = std::vector<std::string>;

class Witness final : public Component {
 public:
  explicit Witness(Events& events) : events_(events) {}

  // Must be set before the node is first shown, since creation happens then and does not come
  // again.
  Action whenCreated;

 private:
  void onCreated() override {
    // Noted before the action runs, so whatever the action sets off appears after it in the list.
    note("created");
    if (whenCreated) whenCreated();
  }
  void onShown() override { note("shown"); }
  void onStarted() override { note("started"); }
  void onUpdate(float /*frameTime*/) override { note("updated"); }
  void onHidden() override { note("hidden"); }
  void onDestroyed() override { note("destroyed"); }
  void note(const std::string& event) { events_.push_back(node().name() + ' ' + event); }

  Events& events_;
};

class LifeCycle : public testing::Test, protected BareRuntime {
 protected:
  Element witness(const std::string& name) { return Element(name).carrying<Witness>(events_); }
  Events taken() { return std::exchange(events_, {}); }
  Events& events() { return events_; }

 private:
  Events events_;
};

TEST_F(LifeCycle, ShowingCreatesAtOnceAndOnlyOnce) {
  Node& panel = mount(stage().root(), witness("panel").hidden().with(witness("row")));
  step();
  EXPECT_THAT(taken(), IsEmpty());

  panel.show();
  EXPECT_THAT(taken(), ElementsAre("panel created", "panel shown", "row created", "row shown"));
  step();
  // Both are started before either is updated. Showing the panel a second time brings neither
  // creation nor start again.
  EXPECT_THAT(taken(), ElementsAre("panel started", "row started", "panel updated", "row updated"));

  panel.hide();
  step();
  // The step after hiding adds no update.
  EXPECT_THAT(taken(), ElementsAre("panel hidden", "row hidden"));
  panel.show();
  step();
  EXPECT_THAT(taken(), ElementsAre("panel shown", "row shown", "panel updated", "row updated"));
}

TEST_F(LifeCycle, AChildHiddenByItsParentsCreationIsNeverCreated) {
  Node* child = nullptr;
  Element parent = witness("parent").with(witness("child").bind(&child));
  // The parent is created before its child is looked at, so hiding the child here keeps it from
  // getting any event at all.
  parent.node().get<Witness>().whenCreated = [&] { child->hide(); };
  mount(stage().root(), std::move(parent));
  EXPECT_THAT(taken(), ElementsAre("parent created", "parent shown"));
}

TEST_F(LifeCycle, ACreationThatAddsAComponentEndsBeforeItsObjectIsShown) {
  Node& node = stage().root().addChild("a");
  node.hide();
  // The inner component is added while the outer one is still being created. Both creations must
  // be over before either of them is shown.
  node.add<Witness>(events()).whenCreated = [&] { node.add<Witness>(events()); };
  node.show();
  EXPECT_THAT(taken(), ElementsAre("a created", "a created", "a shown", "a shown"));
}

TEST_F(LifeCycle, DestroyingWaitsForTheEndOfTheFrameAndEmptiesHandles) {
  Node& node = mount(stage().root(), witness("a"));
  const Handle<Witness> handle = &node.get<Witness>();
  step();
  taken();

  node.destroy();
  // A second call in the same frame must not lead to a second round of events.
  node.destroy();
  EXPECT_TRUE(handle);
  step();
  // The node still gets its update in the frame in which it is destroyed, and is hidden before it
  // goes. The handle turns empty only with that step.
  EXPECT_THAT(taken(), ElementsAre("a updated", "a hidden", "a destroyed"));
  EXPECT_FALSE(handle);
}

TEST_F(LifeCycle, ASceneIsWholeBeforeItIsCreatedAndWaitsForItsActivation) {
  class Late final : public Component {};
  bool foundLate = false;
  stage().registerScene("first", [&](Node& scene) {
    stage().keepAcrossScenes(mount(scene, Element("kept")));
    mount(scene, Element("dropped"));
  });
  stage().registerScene("second", [&](Node& scene) {
    // The action is attached after mounting, which works because nothing in a scene is created
    // while the scene is being built. For the same reason it can find `Late`, which is added after
    // it.
    mount<Witness>(scene, witness("early")).whenCreated = [&] {
      foundLate = stage().findShown<Late>() != nullptr;
    };
    scene.addChild("late").add<Late>();
  });
  stage().loadScene("first");

  SceneLoad& load = stage().loadSceneInBackground("second");
  wait(1);
  // However long it waits, the load stops at this mark and no component is called until activation
  // is allowed.
  EXPECT_EQ(load.progress, SceneLoad::kLoaded);
  EXPECT_THAT(taken(), IsEmpty());

  load.allowActivation = true;
  step();
  EXPECT_TRUE(load.isDone);
  EXPECT_TRUE(foundLate);
  EXPECT_TRUE(isShown("kept"));
  EXPECT_FALSE(isShown("dropped"));
}

TEST_F(LifeCycle, AnErrorEndsOneCallbackInPlayButTheWholeLaunch) {
  // Builds a new element for each call, because mounting uses it up.
  const auto broken = [&] {
    Element element = witness("broken");
    element.node().get<Witness>().whenCreated = [] { throw std::runtime_error("no such row"); };
    return element.with(witness("sound"));
  };
  mount(stage().root(), broken());
  EXPECT_THAT(log.takeErrors(), ElementsAre("no such row"));
  // The child is still shown although its parent's creation threw.
  EXPECT_THAT(taken(), testing::Contains("sound shown"));

  stage().setLaunching(true);
  // During the launch the same error leaves through `mount` instead of going to the log.
  EXPECT_THROW(mount(stage().root(), broken()), std::runtime_error);
}

TEST_F(LifeCycle, AServiceAnswerThatThrowsIsLoggedInPlayButEndsTheLaunch) {
  AppServicesCheck& services = host().services.appServices();
  int heard = 0;
  const auto ask = [&] {
    services.check([](AppServicesStatus) { throw std::runtime_error("no such row"); });
    services.check([&](AppServicesStatus) { ++heard; });
  };
  ask();
  step();
  EXPECT_THAT(log.takeErrors(), ElementsAre("no such row"));
  // The second answer is heard in the same step, in spite of the error in the first.
  EXPECT_EQ(heard, 1);

  stage().setLaunching(true);
  ask();
  EXPECT_THROW(step(), std::runtime_error);
  stage().setLaunching(false);
  step();
  // The answer queued behind the one that threw is not lost: by the end of this step it has been
  // heard one more time.
  EXPECT_EQ(heard, 2);
}

}  // namespace
}  // namespace platform
