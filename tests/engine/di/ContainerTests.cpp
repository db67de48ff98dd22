/*
 * Specifies the dependency injection container through small service classes that journal when
 * they are built, initialised and disposed. A class states its constructor needs in a Dependencies
 * list, and a view receives them through Inject methods. The tests bind such classes, then
 * resolve, instantiate or inject, and compare addresses to prove sharing and journal entries to
 * prove order. Services exposed by their interfaces also follow the cycle of Initialize, Tick and
 * Dispose. A second container built on Project plays the scene that falls back to it.
 */
#include "engine/di/Container.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// What the services of these tests did, in order.
std::vector<std::string> g_journal;

class Clock
{
};

class ISoundPlayer
{
public:
    virtual ~ISoundPlayer() = default;
    virtual void Play() = 0;
};

class SoundManager final : public ISoundPlayer, public engine::di::IInitializable
{
public:
    using Dependencies = engine::di::Deps<Clock&>;
    // Keeps the address of the clock it was given, so a test can tell which container's binding
    // supplied it.
    explicit SoundManager(Clock& clock) : ClockUsed(&clock) { g_journal.push_back("build SoundManager"); }
    void Play() override {}
    void Initialize() override { g_journal.push_back("init SoundManager"); }
    Clock* ClockUsed;
};

class Profile final : public engine::di::IInitializable, public engine::di::IDisposable
{
public:
    Profile() { g_journal.push_back("build Profile"); }
    void Initialize() override { g_journal.push_back("init Profile"); }
    void Dispose() override { g_journal.push_back("dispose Profile"); }
};

class Ticker final : public engine::di::ITickable, public engine::di::IDisposable
{
public:
    // Counts instead of journalling, so ticks do not show up in the lists that check order.
    void Tick() override { ++Ticks; }
    void Dispose() override { g_journal.push_back("dispose Ticker"); }
    int Ticks = 0;
};

class Record
{
public:
    // Serial is the running number of the object, starting at 1 after SetUp has reset the counter,
    // so it tells one transient record from another.
    Record() : Serial(++s_made) {}
    int Serial;
    static inline int s_made = 0;
};

class RecordLoader
{
public:
    using Dependencies = engine::di::Deps<std::shared_ptr<Record>, SoundManager&>;
    // Takes shared ownership of its record, so the record lives as long as the loader does. The
    // entries of Dependencies stand in the same order as these parameters.
    RecordLoader(std::shared_ptr<Record> record, SoundManager& /*sound*/) : Loaded(std::move(record)) {}
    std::shared_ptr<Record> Loaded;
};

class RecordReader
{
public:
    using Dependencies = engine::di::Deps<Record&>;
    // Holds a plain address and owns nothing, so something else has to keep the record alive.
    explicit RecordReader(Record& record) : Read(&record) {}
    Record* Read;
};

class Presenter
{
public:
    using Dependencies = engine::di::Deps<engine::di::Container&, ISoundPlayer&>;
    // Asks for the container itself, which lets a test see which one did the building.
    Presenter(engine::di::Container& container, ISoundPlayer& sound) : Built(&container), Sound(&sound) {}
    engine::di::Container* Built;
    ISoundPlayer* Sound;
};

class ISystem
{
public:
    virtual ~ISystem() = default;
    [[nodiscard]] virtual int Number() const = 0;
};
// Each N makes a distinct class, so several implementations of one interface can be bound and told
// apart by Number.
template <int N> class System final : public ISystem
{
public:
    [[nodiscard]] int Number() const override { return N; }
};

class Executor
{
public:
    using Dependencies = engine::di::Deps<std::vector<ISystem*>>;
    // A vector of pointers as dependency asks for all the bindings of ISystem instead of exactly
    // one.
    explicit Executor(std::vector<ISystem*> systems) : Systems(std::move(systems)) {}
    std::vector<ISystem*> Systems;
};

// Declared ahead because Egg and Chicken name each other; a reference to an incomplete type is
// enough for the list.
class Chicken;
class Egg
{
public:
    using Dependencies = engine::di::Deps<Chicken&>;
    explicit Egg(Chicken& /*chicken*/) {}
};
class Chicken
{
public:
    using Dependencies = engine::di::Deps<Egg&>;
    explicit Chicken(Egg& /*egg*/) {}
};

class Camera final : public engine::Component
{
};

// A view whose base receives the camera and whose own class adds a sound player.
class ViewBase : public engine::Component, public engine::di::Injectable<ViewBase>
{
public:
    void Inject(Camera& camera)
    {
        g_journal.push_back("ViewBase::Inject");
        UsedCamera = &camera;
    }
    Camera* UsedCamera = nullptr;
};

class PlainView final : public ViewBase
{
};

// Names both itself and its base, which lets the container reach two Inject methods. The one here
// hides the inherited one in C++ name lookup, so calling Inject on a SoundView would never supply
// the camera.
class SoundView final : public engine::di::Injectable<SoundView, ViewBase>
{
public:
    void Inject(ISoundPlayer& sound)
    {
        g_journal.push_back("SoundView::Inject");
        Sound = &sound;
    }
    ISoundPlayer* Sound = nullptr;
};

// Adds an Inject of its own but names no Injectable<Self, Base>: the container would only ever
// call ViewBase's. Registering, binding or injecting it is refused at compile time
// (tests/cli/inject_check.sh shows the error); the checks behind that refusal:
class ForgetfulView final : public ViewBase
{
public:
    void Inject(ISoundPlayer& /*sound*/) {}
};

// The pair of traits forms the check: declaring an Inject without naming oneself is the refused
// combination, and the other classes each show an accepted one.
static_assert(engine::DeclaresOwnInject<ForgetfulView> && !engine::NamesItsOwnInjectable<ForgetfulView>,
              "a forgotten Injectable<Self, Base> is seen");
static_assert(engine::DeclaresOwnInject<SoundView> && engine::NamesItsOwnInjectable<SoundView>,
              "a derived view that names itself passes");
static_assert(!engine::DeclaresOwnInject<PlainView>, "a derived view without an Inject of its own passes");
static_assert(engine::DeclaresOwnInject<ViewBase> && engine::NamesItsOwnInjectable<ViewBase>);

class IScreen
{
public:
    virtual ~IScreen() = default;
};

// Its IScreen base knows nothing about injection, so a container handed only an IScreen has to
// find the Injectable part from the object's dynamic type.
class HomeScreen final : public IScreen, public engine::di::Injectable<HomeScreen>
{
public:
    void Inject(Clock& clock, std::shared_ptr<Profile> profile)
    {
        UsedClock = &clock;
        UsedProfile = std::move(profile);
    }
    Clock* UsedClock = nullptr;
    std::shared_ptr<Profile> UsedProfile;
};

class FailingTicker final : public engine::di::ITickable, public engine::di::IDisposable
{
public:
    void Tick() override { throw std::runtime_error("the tick broke"); }
    void Dispose() override { throw std::runtime_error("the dispose broke"); }
};

class ContainerTests : public ::testing::Test
{
protected:
    // The journal and the record counter are static and would otherwise carry entries over from
    // the previous test.
    void SetUp() override
    {
        g_journal.clear();
        Record::s_made = 0;
    }
    engine::Runtime Runtime;
    // Declared after Runtime and so destroyed before it, which means that components bound by
    // address still exist while the container goes away.
    engine::di::Container Project;
};

TEST_F(ContainerTests, InitialisesInBindingOrderAndDisposesOnce)
{
    Project.Bind<Clock>();
    Project.Bind<Profile>().WithInterfaces();
    Project.Bind<SoundManager>().WithInterfaces<ISoundPlayer>();
    Project.Bind<Ticker>().WithInterfaces();

    // Clock and Ticker are set up too but journal nothing here, so only Profile and SoundManager
    // appear. Both are built before either is initialised.
    Project.Initialize();
    EXPECT_EQ(g_journal, (std::vector<std::string>{"build Profile", "build SoundManager", "init Profile",
                                                   "init SoundManager"}))
        << "every life-cycle service is built before the first Initialize, each step in binding order";

    Project.Tick();
    Project.Tick();
    EXPECT_EQ(Project.Resolve<Ticker>().Ticks, 2);

    g_journal.clear();
    // SoundManager is not disposable and so leaves no entry. The second call must add nothing.
    Project.Dispose();
    Project.Dispose();
    EXPECT_EQ(g_journal, (std::vector<std::string>{"dispose Profile", "dispose Ticker"}))
        << "disposal runs once, in binding order";
}

TEST_F(ContainerTests, TypeOnlyBindingTakesNoLifeCycleStep)
{
    Project.Bind<Profile>();
    // Profile implements IInitializable, but without WithInterfaces the container does not treat
    // it as a life-cycle service. Its one journal entry comes from the explicit Resolve that
    // follows.
    Project.Initialize();
    EXPECT_TRUE(g_journal.empty())
        << "a type-only binding is neither built nor initialised by the life cycle";
    (void)Project.Resolve<Profile>();
    Project.Dispose();
    EXPECT_EQ(g_journal, std::vector<std::string>{"build Profile"}) << "nor disposed";
}

TEST_F(ContainerTests, SingleInstanceIsSharedUnderEveryExposedType)
{
    Project.Bind<Clock>();
    Project.Bind<SoundManager>().WithInterfaces<ISoundPlayer>();
    auto& sound = Project.Resolve<SoundManager>();
    // SoundManager has several bases, each of which may sit at its own address inside the object;
    // the cast gives the address of the matching part before the comparison.
    EXPECT_EQ(&Project.Resolve<ISoundPlayer>(), static_cast<ISoundPlayer*>(&sound))
        << "a listed interface resolves to the same instance";
    EXPECT_EQ(&Project.Resolve<engine::di::IInitializable>(),
              static_cast<engine::di::IInitializable*>(&sound))
        << "the life-cycle interfaces the class implements are exposed as well";
    EXPECT_EQ(Project.ResolveShared<SoundManager>().get(), &sound);
    EXPECT_EQ(sound.ClockUsed, &Project.Resolve<Clock>()) << "constructor injection received the bound Clock";
    // Five requests by three different types, and still a single construction.
    EXPECT_EQ(std::count(g_journal.begin(), g_journal.end(), "build SoundManager"), 1);
}

TEST_F(ContainerTests, InterfacesOnlyBindingCannotBeResolvedByItsClass)
{
    Project.Bind<Clock>();
    Project.Bind<SoundManager>().InterfacesOnly<ISoundPlayer>();
    // The cast proves that the concrete object stands behind the interface, although its class
    // cannot be asked for.
    EXPECT_NE(dynamic_cast<SoundManager*>(&Project.Resolve<ISoundPlayer>()), nullptr);
    try
    {
        (void)Project.Resolve<SoundManager>();
        // FAIL returns from the test rather than throwing, so the catch below sees only what
        // Resolve throws.
        FAIL() << "the class of an interfaces-only binding must not resolve";
    }
    catch (const engine::di::ResolveError& e)
    {
        EXPECT_STREQ(e.what(),
                     "no binding for SoundManager; it is bound by its interfaces only; ask for one of them");
    }
    Project.Initialize();
    EXPECT_EQ(g_journal.back(), "init SoundManager")
        << "an interfaces-only binding still takes part in the life cycle";
}

TEST_F(ContainerTests, TransientForOneInjecteeGivesANewObjectToEachInjectionOfThatClassOnly)
{
    Project.Bind<Clock>();
    Project.Bind<SoundManager>();
    // The condition covers the record alone; SoundManager, the loader's other dependency, stays an
    // ordinary shared service.
    Project.Bind<Record>().AsTransient().WhenInjectedInto<RecordLoader>();

    auto first = Project.Instantiate<RecordLoader>();
    auto second = Project.Instantiate<RecordLoader>();
    ASSERT_TRUE(first->Loaded && second->Loaded);
    EXPECT_NE(first->Loaded, second->Loaded) << "each injection receives a new record";
    EXPECT_EQ(Record::s_made, 2);

    // RecordReader needs a Record as well, but the binding is limited to RecordLoader, so the
    // request fails as if nothing were bound.
    EXPECT_THROW((void)Project.Instantiate<RecordReader>(), engine::di::ResolveError)
        << "another class is not offered the record";
    try
    {
        (void)Project.Resolve<Record>();
        FAIL() << "resolving the record directly must fail";
    }
    catch (const engine::di::ResolveError& e)
    {
        EXPECT_STREQ(e.what(), "no binding for Record; it is bound only for injection into RecordLoader");
    }
}

TEST_F(ContainerTests, TransientHandedOutByReferenceLivesAsLongAsTheContainer)
{
    Project.Bind<Record>().AsTransient();
    auto first = Project.Instantiate<RecordReader>();
    auto second = Project.Instantiate<RecordReader>();
    EXPECT_NE(first->Read, second->Read);
    // Read after a second record has been made: the container keeps each transient it gives out by
    // reference, because a reader holds only an address. Serial 1 shows that the first was not
    // replaced.
    EXPECT_EQ(first->Read->Serial, 1) << "the first record is still alive";
}

TEST_F(ContainerTests, ExistingInstancesAreHandedOutAsThey)
{
    Clock clock;
    auto shared = std::make_shared<Profile>();
    std::weak_ptr<Profile> watch = shared;
    Project.BindInstance(clock);
    Project.BindInstance(shared).AsSingle();
    // Gives up the test's own share, so from here on only the container can keep the profile
    // alive. The weak pointer observes that without adding an owner.
    shared.reset();

    SoundManager sound(clock);
    // The explicit type argument binds the object as ISoundPlayer instead of as SoundManager.
    Project.BindInstance<ISoundPlayer>(sound);

    EXPECT_EQ(&Project.Resolve<Clock>(), &clock);
    EXPECT_EQ(&Project.Resolve<ISoundPlayer>(), &sound) << "an instance can be bound under an interface";
    EXPECT_FALSE(watch.expired()) << "a shared instance is kept by the container";
    EXPECT_EQ(&Project.Resolve<Profile>(), watch.lock().get());
    // An existing object cannot be made anew for each request, so asking for a transient is a
    // logic error and not a ResolveError.
    EXPECT_THROW(Project.BindInstance(clock).AsTransient(), std::logic_error);
}

TEST_F(ContainerTests, InstanceBoundWithInterfacesTakesPartInTheLifeCycle)
{
    Profile profile;
    // Removes the "build Profile" entry that the local object's constructor has just written.
    g_journal.clear();
    Project.BindInstance(profile).WithInterfaces();
    Project.Initialize();
    Project.Dispose();
    EXPECT_EQ(g_journal, (std::vector<std::string>{"init Profile", "dispose Profile"}));
}

TEST_F(ContainerTests, SceneContainerFallsBackToTheProjectAndProjectServicesUseProjectBindings)
{
    Clock projectClock;
    Project.BindInstance(projectClock);
    Project.Bind<SoundManager>().WithInterfaces<ISoundPlayer>();

    // Takes the project container as parent: a type with no binding here is looked up there.
    engine::di::Container scene(&Project);
    Clock sceneClock;
    scene.BindInstance(sceneClock);

    auto presenter = scene.Instantiate<Presenter>();
    EXPECT_EQ(presenter->Built, &scene) << "an instantiated class receives the container that built it";
    EXPECT_EQ(presenter->Sound, &Project.Resolve<ISoundPlayer>()) << "the scene falls back to the project";
    // The scene has its own Clock, yet the shared service must not pick it up: it belongs to the
    // project, and a project service holding a scene object could outlive it.
    EXPECT_EQ(scene.Resolve<SoundManager>().ClockUsed, &projectClock)
        << "a project service is built from project bindings even when a scene asks for it";
    EXPECT_EQ(&scene.Resolve<Clock>(), &sceneClock) << "the scene's own binding comes first";
    EXPECT_THROW((void)Project.Instantiate<RecordReader>(), engine::di::ResolveError);
}

TEST_F(ContainerTests, ListDependencyGathersEveryBindingInBindingOrder)
{
    // Bound first in time but in the parent, so it comes last in the gathered list. A binding by
    // interface only is still gathered.
    Project.Bind<System<9>>().InterfacesOnly<ISystem>();
    engine::di::Container scene(&Project);
    scene.Bind<System<1>>().WithInterfaces<ISystem>();
    scene.Bind<System<2>>().WithInterfaces<ISystem>();
    scene.Bind<Executor>();

    std::vector<int> numbers;
    for (ISystem* system : scene.Resolve<Executor>().Systems)
    {
        numbers.push_back(system->Number());
    }
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 9})) << "the scene's bindings in order, then the project's";
    EXPECT_EQ(scene.ResolveAll<ISystem>().front(), &scene.Resolve<System<1>>());
    // The scene alone offers two systems, so a request for a single one has no unique answer.
    EXPECT_THROW((void)scene.Resolve<ISystem>(), engine::di::ResolveError) << "a single request is ambiguous";
}

TEST_F(ContainerTests, ErrorsNameTheTypeAndWhoNeedsIt)
{
    struct Row
    {
        const char* Case;
        std::function<void(engine::di::Container&)> Act;
        const char* Message;
    };
    const Row rows[] = {
        {"missing", [](engine::di::Container& c) { (void)c.Resolve<Clock>(); },
         "no binding for Clock; is it bound in an installer?"},
        {"missing dependency",
         [](engine::di::Container& c) {
             c.Bind<SoundManager>();
             (void)c.Resolve<SoundManager>();
         },
         "no binding for Clock; is it bound in an installer? (needed by SoundManager)"},
        {"circular",
         [](engine::di::Container& c) {
             c.Bind<Egg>();
             c.Bind<Chicken>();
             (void)c.Resolve<Egg>();
         },
         "circular dependency: Egg -> Chicken -> Egg"},
    };
    for (const Row& row : rows)
    {
        // A new container for each row, so bindings made in one case cannot satisfy the next.
        engine::di::Container container;
        try
        {
            row.Act(container);
            // Records a failure without leaving the test, so the remaining rows still run.
            ADD_FAILURE() << row.Case << ": should have thrown";
        }
        catch (const engine::di::ResolveError& e)
        {
            EXPECT_STREQ(e.what(), row.Message) << row.Case;
        }
    }
}

TEST_F(ContainerTests, InjectFindsTheInjectMethodsOfTheDynamicTypeBaseFirst)
{
    Camera* camera = nullptr;
    auto& root = engine::GameObject::Create("Root");
    camera = &root.AddComponent<Camera>();
    auto& inactive = engine::GameObject::Create("Inactive", &root.Transform());
    inactive.SetActive(false);
    auto& plain = inactive.AddComponent<PlainView>();
    auto& sound = engine::GameObject::Create("Sound", &root.Transform()).AddComponent<SoundView>();

    Project.BindInstance(*camera);
    Project.Bind<Clock>();
    Project.Bind<SoundManager>().WithInterfaces<ISoundPlayer>();
    (void)Project.Resolve<ISoundPlayer>();
    // The sound player was resolved just before on purpose: it is built on first use, and its
    // "build SoundManager" entry would otherwise land among the Inject calls.
    g_journal.clear();
    // Walks the tree from root: Inactive comes first with one Inject, then Sound with two, which
    // gives the three entries expected below.
    Project.InjectGameObject(root);

    EXPECT_EQ(plain.UsedCamera, camera)
        << "a derived view without its own Inject gets its base's, even inactive";
    EXPECT_EQ(sound.UsedCamera, camera);
    EXPECT_EQ(sound.Sound, &Project.Resolve<ISoundPlayer>());
    EXPECT_EQ(g_journal,
              (std::vector<std::string>{"ViewBase::Inject", "ViewBase::Inject", "SoundView::Inject"}))
        << "objects in hierarchy order, and the base's Inject before the derived one's";
}

TEST_F(ContainerTests, InjectThroughAnInterfaceReachesTheConcreteInjectMethod)
{
    Project.Bind<Clock>();
    Project.Bind<Profile>();
    HomeScreen screen;
    IScreen& asInterface = screen;
    // The static type is IScreen, so the Inject of HomeScreen can only be found at run time. Clock
    // and Profile are built on demand to serve it.
    Project.Inject(asInterface);
    EXPECT_EQ(screen.UsedClock, &Project.Resolve<Clock>());
    EXPECT_EQ(screen.UsedProfile.get(), &Project.Resolve<Profile>());
}

TEST_F(ContainerTests, FailingTickOrDisposeIsLoggedAndTheOthersStillRun)
{
    // Bound ahead of Ticker, so its exceptions come first and would keep Ticker from running if
    // they escaped the loop.
    Project.Bind<FailingTicker>().WithInterfaces();
    Project.Bind<Ticker>().WithInterfaces();
    Project.Initialize();
    // Created after Initialize, so it is in place for the two calls whose errors are looked up in
    // it.
    engine::LogCapture log;
    Project.Tick();
    Project.Dispose();
    EXPECT_EQ(Project.Resolve<Ticker>().Ticks, 1) << "a failing Tick does not stop the next service's";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Tick of FailingTicker failed: the tick broke"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Dispose of FailingTicker failed: the dispose broke"));
    EXPECT_EQ(g_journal.back(), "dispose Ticker");
}

} // namespace
