/*
 * Checks the locator that makes and hands out services, the installers that fill it, and the
 * initializer that starts services and gathers their answers. The installers write to a list owned
 * by the test, so the order of installation can be compared directly. The scripted services answer
 * only when the test tells them to, which lets it look at the state between two answers.
 */
#include "game/services/sdk/locator/service_locator.h"
#include "game/services/sdk/locator/services_initializer.h"
#include "support/engine_test.h"

using namespace QuorvaleSDK;

namespace {

struct Dependent : IResolvable {
    // Counts how often the locator asked for the dependencies, which shows whether an instance was
    // set up more than once.
    int resolutions = 0;
    void ResolveDependencies(ServiceLocator&) override { ++resolutions; }
};

// Writes its priority to the shared list when it is installed.
class RecordingInstaller : public AbstractServiceInstaller {
public:
    RecordingInstaller(InstallerPriority given, std::vector<int>& log) : priority(given), installed(log) {}
    InstallerPriority Priority() const override { return priority; }
    void Install(ServiceLocator&) override { installed.push_back(static_cast<int>(priority)); }

private:
    InstallerPriority priority;
    std::vector<int>& installed;
};

// One type a priority, since the locator keeps one installer of each type.
template <InstallerPriority P>
struct Installer : RecordingInstaller {
    explicit Installer(std::vector<int>& log) : RecordingInstaller(P, log) {}
};

// A service that notes its start and then stays pending until Answer passes a status on.
class ScriptedService : public AbstractInitializable {
public:
    explicit ScriptedService(int order) : priority(order) {}
    std::string ServiceName() const override { return "Scripted"; }
    int Priority() const override { return priority; }
    void Answer(InitializationStatus status) { OnServiceInitialized(status); }
    bool hasStarted = false;

private:
    void StartService(bool) override { hasStarted = true; }
    int priority;
};

// Makes InitializeServices callable from the tests.
class Manager : public ServicesInitializer {
public:
    using ServicesInitializer::InitializeServices;
};

}  // namespace

class ServiceLocatorTest : public EngineTest {};

TEST_F(ServiceLocatorTest, TheFirstBindingWinsAndALazyOneIsMadeOnceWhenFirstAskedFor) {
    ServiceLocator locator;
    EXPECT_EQ(locator.Resolve<Dependent>(), nullptr);
    EXPECT_TRUE(locator.Bind<Dependent>().AsSingleton());
    auto* other = new Dependent;
    // The refused instance stays with the test, which deletes it at the end.
    EXPECT_FALSE(locator.Bind<Dependent>().FromInstance(other));
    Dependent* first = locator.Resolve<Dependent>();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, other);
    EXPECT_EQ(locator.Resolve<Dependent>(), first);
    EXPECT_EQ(first->resolutions, 1);
    delete other;
}

TEST_F(ServiceLocatorTest, InstallersGoInByPriorityAndEachOnlyOnce) {
    ServiceLocator locator;
    std::vector<int> installed;
    locator.AddInstaller(std::make_unique<Installer<InstallerPriority::Module>>(installed));
    locator.AddInstaller(std::make_unique<Installer<InstallerPriority::Instant>>(installed));
    locator.AddInstaller(std::make_unique<Installer<InstallerPriority::AdvertisingService>>(installed));
    locator.AddInstaller(std::make_unique<Installer<InstallerPriority::ModulesInitializer>>(installed));
    // Instant, with priority 0, is installed as it is added; the others wait for
    // ProcessInstallers.
    EXPECT_EQ(installed, (std::vector<int>{0}));
    locator.ProcessInstallers();
    EXPECT_EQ(installed, (std::vector<int>{0, 1, 2, 5}));
    locator.AddInstaller(std::make_unique<Installer<InstallerPriority::Service>>(installed));
    locator.ProcessInstallers();
    // Priority orders only the installers of one pass: 3 comes after 5 because it was added later,
    // and the first four do not run again.
    EXPECT_EQ(installed, (std::vector<int>{0, 1, 2, 5, 3}));
}

TEST_F(ServiceLocatorTest, StartingServicesReportsOnceEveryOneHasAnswered) {
    std::vector<InitializationStatus> reports;
    Manager none;
    none.OnInitialized.Add(&none, [&](InitializationStatus status) { reports.push_back(status); });
    none.InitializeServices({}, false);
    // With no services to wait for, the report comes at once, with None.
    EXPECT_EQ(reports, (std::vector{InitializationStatus::None}));

    reports.clear();
    Manager manager;
    manager.OnInitialized.Add(&manager, [&](InitializationStatus status) { reports.push_back(status); });
    ScriptedService late(5), early(-1);
    manager.InitializeServices({&late, &early}, false);
    // Both have started before either has answered, so neither waits for the other.
    EXPECT_TRUE(late.hasStarted && early.hasStarted);
    early.Answer(InitializationStatus::Failed);
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(manager.IsInitialized());
    late.Answer(InitializationStatus::Success);
    // One failure decides the whole report, even though the last answer was a success. The manager
    // still counts as initialized, since that only means that everyone has answered.
    EXPECT_EQ(reports, (std::vector{InitializationStatus::Failed}));
    EXPECT_TRUE(manager.IsInitialized());
    TakeErrors("initialized with status Failed");
}
