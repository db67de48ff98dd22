// The ads, purchase and analytics services in the project-wide composition.
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/sdk/ads/AdNetwork.h"
#include "game/Common/SoundManager.h"
#include "game/Core/Ads/AdsConfig.h"
#include "game/Core/Ads/AdsManager.h"
#include "game/Core/Ads/Providers/AdMob/AdsProviderAdMob.h"
#include "game/Core/Analythics/AppMetrica/AppMetricaController.h"
#include "game/Core/Analythics/FaceBookInitializer.h"
#include "game/Core/Analythics/FirebaseInitializer.h"
#include "game/Core/Game/Play/Location/LocationDataManager.h"
#include "game/Core/Game/Purchases/IAPManager.h"
#include "game/Core/Game/Purchases/ProductsConfig.h"
#include "game/Core/Profile/ProfileLoader.h"
#include "game/Core/Transactions/TransactionManager.h"
#include "support/GameProject.h"

#include <gtest/gtest.h>

#include <typeindex>

namespace
{

using namespace Core;

// googletest builds a new fixture object for each test, so every test starts its own project and
// may quit it without touching the next one.
class GameInstallerSdkBindingsTests : public ::testing::Test
{
protected:
    GameInstallerSdkBindingsTests() { Project.Start(); }

    template <class I> std::vector<std::type_index> TypesOf()
    {
        std::vector<std::type_index> types;
        for (I* service : Project.Resolve<engine::di::Container>().ResolveAll<I>())
        {
            types.emplace_back(typeid(*service));
        }
        return types;
    }

    cafe::test::GameProject Project;
};

TEST_F(GameInstallerSdkBindingsTests, ServicesInitialiseInTheCompositionOrder)
{
    // Whole vectors are compared, so a service that is added, dropped or moved fails the test. A
    // new IInitializable in the project needs an entry here, at its position in the sequence.
    EXPECT_EQ(TypesOf<engine::di::IInitializable>(),
              (std::vector<std::type_index>{
                  typeid(Transactions::TransactionManager), typeid(Game::Purchases::IAPManager),
                  typeid(Profile::ProfileLoader), typeid(Game::Play::Location::LocationDataManager),
                  typeid(Common::SoundManager), typeid(UI::Ads::AdsManager), typeid(FirebaseInitializer),
                  typeid(Analythics::FaceBookInitializer), typeid(Analythics::AppMetricaController)}));
}

TEST_F(GameInstallerSdkBindingsTests, TheAdProviderIsReachedOnlyThroughItsInterface)
{
    auto& container = Project.Resolve<engine::di::Container>();
    EXPECT_NE(dynamic_cast<UI::Ads::Providers::AdMob::AdsProviderAdMob*>(
                  container.TryResolve<UI::Ads::IAdsProvider>()),
              nullptr);
    EXPECT_EQ(container.TryResolve<UI::Ads::Providers::AdMob::AdsProviderAdMob>(), nullptr);
    // Comparing addresses shows that the manager works with the container's own provider; a second
    // instance of the same class would fail.
    EXPECT_EQ(&Project.Resolve<UI::Ads::AdsManager>().AdsProvider(),
              container.TryResolve<UI::Ads::IAdsProvider>());
}

TEST_F(GameInstallerSdkBindingsTests, TheAuthoredProductsAndAdsSettingsAreBound)
{
    const auto& products = Project.Resolve<Game::Purchases::ProductsConfig>().Items();
    ASSERT_FALSE(products.empty());
    bool coins = false;
    bool diamonds = false;
    for (const auto& item : products)
    {
        // A flag stays set once a pack of its kind has been seen, so the order of the products
        // does not matter.
        coins = coins || item.ConsumableType == Consumables::ConsumableType::Coin;
        diamonds = diamonds || item.ConsumableType == Consumables::ConsumableType::Diamond;
        EXPECT_GT(item.ConsumableAmount, 0) << item.ID;
        EXPECT_GT(item.PriceUSD, 0.0f) << item.ID;
    }
    EXPECT_TRUE(coins && diamonds) << "coin and diamond packs";
    auto& iap = Project.Resolve<Game::Purchases::IAPManager>();
    // This has to stop the test on failure, because the loop below goes through Store() for each
    // product.
    ASSERT_TRUE(iap.IsInitialized()) << "the store started from the authored catalog";
    for (const auto& item : products)
    {
        EXPECT_NE(iap.Store()->Products().WithId(item.ID), nullptr) << item.ID << " is in the catalog";
    }
    EXPECT_GT(Project.Resolve<UI::Ads::AdsConfig>().BankRewardedShows(), 0);
    EXPECT_TRUE(Project.Resolve<UI::Ads::AdsManager>().BankRewardedShowAvailable());
}

TEST_F(GameInstallerSdkBindingsTests, TheAdServiceIsDisposedWithTheProject)
{
    auto* provider =
        dynamic_cast<UI::Ads::Providers::AdMob::AdsProviderAdMob*>(&Project.Resolve<UI::Ads::IAdsProvider>());
    ASSERT_NE(provider, nullptr);
    // Takes its own handle to the ad before Quit, so the last check need not ask a provider that
    // the project may have torn down by then.
    const auto rewarded = provider->HeldRewardedAd();
    ASSERT_TRUE(rewarded);
    Project.Quit();
    EXPECT_TRUE(rewarded->IsDestroyed());
}

} // namespace
