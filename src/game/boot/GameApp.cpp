/*
 * Puts the game together in a fixed order: authored data, the scene with its worlds, the save
 * store, and then the waking of the scene. Impl holds the loaded data and the shared assets, and
 * scene objects borrow pointers into it, so it has to outlive the scene. Player storage reaches
 * the worlds, camera and sound through the hooks set here. A fault in the authored data throws
 * before the store is opened.
 */
#include "game/boot/GameApp.h"

#include <filesystem>

#include "engine/device/DataDirectory.h"
#include "engine/device/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/storage/DataNode.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "engine/tween/Tweens.h"
#include "game/ads/AdPlacements.h"
#include "game/ads/LegalLinks.h"
#include "game/ads/Metrica.h"
#include "game/boot/AdvertisingSetup.h"
#include "game/boot/BodyFactory.h"
#include "game/boot/GameManager.h"
#include "game/boot/SaveBalanceProgress.h"
#include "game/config/BoosterStorage.h"
#include "game/config/GameData.h"
#include "game/core/AssetWiring.h"
#include "game/core/DependencyContainer.h"
#include "game/core/GameManagerEvents.h"
#include "game/core/Layers.h"
#include "game/core/SceneBuilder.h"
#include "game/core/SharedAssets.h"
#include "game/defence/GlobalTimer.h"
#include "game/hero/PlayerController.h"
#include "game/presentation/CameraRigSetup.h"
#include "game/presentation/CineCameraController.h"
#include "game/presentation/FindedObjectUIView.h"
#include "game/presentation/GameAudio.h"
#include "game/presentation/GameScreen.h"
#include "game/presentation/PresentationEffects.h"
#include "game/save/AutoSaver.h"
#include "game/save/PlayerStorage.h"
#include "game/ui/LoadingPanel.h"
#include "game/world/LocationController.h"
#include "game/world/LocationNavigation.h"
#include "game/world/LocationZones.h"
#include "game/world/LocationsStorage.h"
#include "game/world/Zone.h"

namespace eh {

// Declared first among the members of GameApp, so it is destroyed last. Its fields keep their
// addresses for the app's whole life, which the pointers in the assets, the registry and the hooks
// rely on.
struct GameApp::Impl {
    GameData data;
    DependencyContainer registry;
    PlayerStorage playerStorage;
    LocationsStorage locations;
    BoosterStorage boosters;
    SharedAssets assets;
    std::unique_ptr<SaveBalanceProgress> progress;
    // Borrowed, as is ui: the scene owns its nodes, so neither pointer may be used once the scene
    // is gone.
    Node* game = nullptr;  // the root of everything the app builds
    Node* ui = nullptr;
    // scene_settings.json: the settings of the scene's managers
    int targetFrameRate = 0;
    float autoSaveDelay = 0.0f;
    AdPlacements adPlacements;
    LegalLinks legalLinks;
    AdvertisingOptions advertising;
};

namespace {

// An empty request falls back to the folder fixed at build time by EH_DATA_DIR.
std::string ResolveContentDir(const std::string& requested) {
    return requested.empty() ? EH_DATA_DIR : requested;
}

// The shared assets as the scene's kinds see them.
SharedAssets AssetsOf(DependencyContainer& registry, PlayerStorage& playerStorage, GameData& data,
                      LocationsStorage& locations) {
    // Only addresses are collected, so the objects passed in must outlive every user of the
    // assets. The boosters and the sounds are not set here: LoadContent adds the first, BuildScene
    // the second once the audio exists.
    SharedAssets assets;
    assets.dependencyContainer = &registry;
    assets.playerStorage = &playerStorage;
    assets.gameStorage = &data.gameStorage;
    assets.buildsStorage = &data.buildsStorage;
    assets.resourcesStorage = &data.resourcesStorage;
    assets.enemiesStorage = &data.enemiesStorage;
    assets.locationsStorage = &locations;
    assets.gameData = &data;
    return assets;
}

// The numbers are copied, so this has to run after the game data is loaded, and a later change to
// the data would not reach the storage. PlayerProperties is the exception: it points into the
// data.
void CopyStorageSettings(const GameData& data, PlayerStorage& storage) {
    const GameParameters& p = data.GameParameters();
    storage.gameStorageSO.SessionDurationDay = p.SessionDurationDay;
    storage.gameStorageSO.reRateUsDelta = data.gameStorage.GameBaseParameters().ReRateUsDelta();
    storage.gameStorageSO.secondReRateUsDelta = data.gameStorage.GameBaseParameters().SecondReRateUsDelta();
    storage.gameStorageSO.RewardForCompliteTutorial = p.RewardForCompliteTutorial;
    storage.PlayerProperties = &data.playerProperties;
}

// {"GameManager": {"targetFrameRate"}, "AutoSaver": {"autoSaveDelay"}}, both above 0.
void ReadSceneSettings(const DataNode& data, int& targetFrameRate, float& autoSaveDelay) {
    data.OnlyKeys({"GameManager", "AutoSaver"});
    const DataNode manager = data["GameManager"];
    manager.OnlyKeys({"targetFrameRate"});
    targetFrameRate = manager["targetFrameRate"].Int();
    if (targetFrameRate <= 0)
        manager["targetFrameRate"].Fail("must be above 0, found " + std::to_string(targetFrameRate));
    const DataNode saver = data["AutoSaver"];
    saver.OnlyKeys({"autoSaveDelay"});
    autoSaveDelay = saver["autoSaveDelay"].Float();
    // Written as a negated comparison so that NaN is refused too; a plain "<= 0" test would let it
    // through.
    if (!(autoSaveDelay > 0.0f))
        saver["autoSaveDelay"].Fail("must be above 0, found " + saver["autoSaveDelay"].Raw().dump());
}

// What a saved document may hold, from the cost tables and the zones of the worlds as built.
PlayerDataLimits LimitsOf(const BuildBalances& balances, const std::vector<LocationZones*>& locations) {
    // Levels count from 0, so a table with four upgrade entries gives a last level of 3. A
    // building whose table is empty gets no entry at all.
    PlayerDataLimits limits;
    for (const BuildUpgrade& table : balances.buildUpgrades)
        if (!table.BuildUpgradeResources.empty())
            limits.lastBuildLevels.emplace_back(table.BuildType,
                                                static_cast<int>(table.BuildUpgradeResources.size()) - 1);
    // Zone prices are read from the built zones rather than from a file, so the worlds must be
    // complete before this is called.
    for (const LocationZones* location : locations) {
        PlayerDataLimits::WorldZones world{location->WorldType, {}};
        for (const Zone* zone : location->zones) {
            PlayerDataLimits::ZonePrice price{zone->ZoneIndex, {}};
            for (const InventoryResourceBuild& entry : zone->BuildUpgradeResources.inventoryItems)
                price.price.push_back(entry);
            world.zones.push_back(std::move(price));
        }
        limits.worlds.push_back(std::move(world));
    }
    return limits;
}

}  // namespace

// The order of the steps matters. Seeding precedes loading and building, so that any random draw
// made there follows the given seed. The store is opened before the game node wakes, because
// components may use it from then on. A run that only validates returns before both, leaving the
// store, the screen and tapHandler unset.
GameApp::GameApp(const GameAppOptions& options) : impl_(std::make_unique<Impl>()) {
    if (options.seed) {
        Random::Seed(*options.seed);
    } else {
        Random::SeedFromClock();
    }
    contentDir_ = ResolveContentDir(options.contentDir);
    impl_->advertising = options.advertising;
    // Authored data first: a broken file stops start-up before anything is opened or written.
    LoadContent();
    BuildScene(options.windowed);
    tweens_->SetVisualsShown(options.windowed);
    scene_->SetVisualsShown(options.windowed);
    if (options.validateOnly) return;  // built, never woken, nothing opened
    OpenStorage(options.dataDir);
    impl_->game->SetActive(true);
    screen_ = GameScreen::Create(*scene_, impl_->assets, impl_->ui);
    // Subscribed before the first Tick, so that the handler is in place when the start-up sequence
    // loads the player.
    if (options.tutorialDone) StartPastTheTutorial();
    FindedObjectUIView::Create(*scene_, impl_->ui, impl_->assets.resourcesStorage);
    // Capturing this is sound because GameApp can be neither copied nor moved.
    tapHandler = [this](const std::string& name) { return screen_->Tap(name); };
}

void GameApp::LoadContent() {
    Impl& s = *impl_;
    LoadGameData(contentDir_, s.data);
    const std::string locationsFile = contentDir_ + "/config/locations.json";
    s.locations = LocationsStorage::FromData(DataNode::LoadFile(locationsFile));
    // Both worlds are built later without condition, so a missing entry is reported here, against
    // the file that lacks it.
    for (WorldType world : {WorldType::Tutorial, WorldType::Basic})
        if (!s.locations.GetLocationSet(world))
            throw DataError(locationsFile, "/worlds",
                            std::string("no entry for the world ") + std::string(ToString(world)));
    s.playerStorage.ReadData(DataNode::LoadFile(contentDir_ + "/config/player_storage.json"));
    s.adPlacements = AdPlacements::FromData(DataNode::LoadFile(contentDir_ + "/config/ad_placements.json"));
    s.legalLinks = LegalLinks::FromData(DataNode::LoadFile(contentDir_ + "/config/legal.json"));
    s.boosters = BoosterStorage::FromData(DataNode::LoadFile(contentDir_ + "/config/boosters.json"));
    ReadSceneSettings(DataNode::LoadFile(contentDir_ + "/config/scene_settings.json"), s.targetFrameRate,
                      s.autoSaveDelay);

    s.playerStorage.dependencyContainerSO = &s.registry;
    CopyStorageSettings(s.data, s.playerStorage);
    // The balances read the player's progress through this object, so it is made over the storage
    // first and then bound to the data. Impl owns it; Bind is given a bare pointer.
    s.progress = std::make_unique<SaveBalanceProgress>(s.playerStorage);
    s.data.Bind(s.progress.get());
    // The assets must be filled before BuildScene, which hands them to each component it wires.
    s.assets = AssetsOf(s.registry, s.playerStorage, s.data, s.locations);
    s.assets.boosterStorage = &s.boosters;
}

// Everything is built under one inactive node, so order here is about pointers being ready:
// services first, then the managers, the worlds, and last the parts that refer to them.
void GameApp::BuildScene(bool withAudioDevice) {
    Impl& s = *impl_;
    scene_ = std::make_unique<Scene>();
    Scene& scene = *scene_;
    tweens_ = std::make_unique<Tweens>(scene);
    physics_ = std::make_unique<PhysicsWorld>(scene);
    ConfigureGameLayers(*physics_);
    // Before anything that hears of zone unlocks, so that an unlock opens the zone's ground first.
    navigation_ = std::make_unique<LocationNavigation>(scene, s.registry);

    // Scene services and the managers, then both worlds.
    Node* game = scene.CreateNode("Game");
    game->SetActive(false);  // everything wakes together once the scene is built
    s.game = game;

    CreateCameraRig(scene, game, DataNode::LoadFile(contentDir_ + "/config/camera.json"), &s.registry);
    audio_ = std::make_unique<GameAudio>(scene, withAudioDevice, game);
    // Set before the effects and the wired components are created, since they are given these
    // assets.
    s.assets.soundsStorage = audio_->Sounds();
    CreatePresentationEffects(scene, game, s.assets, contentDir_);
    // The factory keeps a reference to the assets, not a copy, so it sees fields filled in later.
    // The registry gets only a bare pointer; GameApp owns the factory.
    bodyFactory_ = std::make_unique<BodyFactory>(contentDir_, s.assets);
    s.registry.SetBodyFactory(bodyFactory_.get());

    Node* controllerNode = scene.CreateNode("LocationController", game);
    locationController_ = AddWired<LocationController>(*controllerNode, s.assets);
    // The hooks copy the locationController_ pointer, so the controller has to exist by now; wired
    // earlier, they would hold null.
    WireStorageHooks();

    // Kinds are registered before the body checks and the world builder, which create objects from
    // authored data.
    RegisterAllKinds();
    bodyFactory_->CheckEveryBody(DataNode::LoadFile(contentDir_ + "/config/builds.json"), *game);
    bodyFactory_->CheckEveryEnemyBody(DataNode::LoadFile(contentDir_ + "/config/enemies.json"), *game);
    SceneBuilder builder(scene, contentDir_);
    builder.assets = s.assets;
    // "Common" sits directly under the game node and is not added to the controller's locations,
    // so it is not switched off with the two worlds below.
    builder.BuildWorld("Common", game);
    Node* worlds = scene.CreateNode("Worlds", game);
    for (WorldType world : {WorldType::Tutorial, WorldType::Basic}) {
        const std::string name(ToString(world));
        Node* root = builder.BuildWorld(name, worlds);
        // The search must include inactive nodes, because the game node above is still inactive.
        auto* location = root->GetComponentInChildren<LocationZones>(true);
        // Without its location a world could never finish loading.
        if (!location || location->WorldType != world)
            throw DataError(contentDir_ + "/worlds/" + name + ".json", "/objects",
                            "no object of kind Location with the WorldType " + name);
        locationController_->locations.push_back(location);
    }
    // Taken only after the loop, since the limits include the price of every zone in both worlds.
    s.playerStorage.limits = LimitsOf(s.data.BuildBalances(), locationController_->locations);
    // Only the world being generated wakes: its mines and zones then join its own registries.
    for (LocationZones* location : locationController_->locations) {
        // Basic is the controller's location until a world is generated. Each world's own node is
        // switched off, so waking the game node does not wake them.
        if (location->WorldType == WorldType::Basic) locationController_->locationZones = location;
        location->GetNode().SetActive(false);
    }

    s.ui = scene.CreateNode("UI", game);
    Node* loading = scene.CreateNode("Promo", s.ui);
    loadingPanel_ = AddWired<LoadingPanel>(*loading, s.assets);

    Node* managerNode = scene.CreateNode("GameManager", game);
    // The manager and the auto-saver share one node, so they are switched on and off together.
    gameManager_ = AddWired<GameManager>(*managerNode, s.assets);
    gameManager_->targetFrameRate = s.targetFrameRate;
    autoSaver_ = AddWired<AutoSaver>(*managerNode, s.assets);
    autoSaver_->autoSaveDelay = s.autoSaveDelay;
    // The clock restarts the auto-saver at every level start and at every switch of the time of day.
    Node* timerNode = scene.CreateNode("GlobalTimer", game);
    auto* timer = AddWired<GlobalTimer>(*timerNode, s.assets);
    timer->autoSaver = autoSaver_;
    Advertising::Create(scene, game, s.assets, s.adPlacements, s.legalLinks, s.advertising);
}

// Only now, with every authored file read and the scene built, is anything opened or written.
void GameApp::OpenStorage(const std::string& dataDir) {
    // The folder is resolved first because the log and the database both live in it. The log is
    // opened before the database, so messages from opening the store can reach the file.
    dataDir_ = DataDirectory::Resolve(dataDir).string();
    Log::OpenFile(dataDir_ + "/emberhold.log");
    store_ = std::make_unique<SqliteKeyValueStore>(std::filesystem::path(dataDir_) / "emberhold.db");
    // A borrowed pointer: GameApp owns the store, which must stay open while scene objects can
    // still save.
    impl_->playerStorage.store = store_.get();
    impl_->playerStorage.dataDirectory = dataDir_;
}

// Building the app is the whole check: a DataError leaves through the constructor, and a good app
// is destroyed at once. The fixed seed makes each check draw the same random numbers, and no audio
// device is asked for.
void GameApp::ValidateContent(const std::string& contentDir) {
    GameAppOptions options;
    options.contentDir = contentDir;
    options.validateOnly = true;
    options.seed = 0;
    GameApp app(options);
}

// The record counts the tutorial as done before the zones and buildings load: the clock runs and every
// building shows from the start. No reward is paid for it.
void GameApp::StartPastTheTutorial() {
    // The app is only the key under which the handler is removed again; the handler itself needs
    // just the storage. It does nothing if no player record is present.
    PlayerStorage* storage = &impl_->playerStorage;
    GameManagerEvents::PlayerLoadedAction.Add(this, [storage] {
        if (storage->concretePlayerData) storage->concretePlayerData->TutorialCompleted = true;
    });
}

GameApp::~GameApp() {
    // The event is static and outlives the app, so a handler left behind would use a destroyed
    // storage.
    GameManagerEvents::PlayerLoadedAction.Remove(this);
    // The screen first: it lives in the scene and watches its panels.
    screen_.reset();
    // The services first (they detach from the scene and its colliders), then the scene, whose
    // objects save and unsubscribe as they go while the assets still live.
    audio_.reset();
    tweens_.reset();
    physics_.reset();
    navigation_.reset();
    // The store and Impl are still alive here, so objects that save while being destroyed have
    // somewhere to write. Both go afterwards, with the remaining members.
    scene_.reset();
}

// Call this once the controller exists. The lambdas hold bare pointers to the controller, the
// registry and the storage, so the hooks that use the controller are valid only while the scene
// lives.
void GameApp::WireStorageHooks() {
    PlayerStorageHooks& hooks = impl_->playerStorage.hooks;
    DependencyContainer* registry = &impl_->registry;
    LocationController* controller = locationController_;
    PlayerStorage* storage = &impl_->playerStorage;
    hooks.generateWorld = [controller, storage](WorldType worldType,
                                                std::function<void(LocationZones*)> done) {
        // The callback is passed by copy because a second attempt may need it. If Tutorial fails,
        // Basic is tried next; if Basic itself fails, the hook returns, as there is nothing left
        // to fall back on.
        if (controller->GenerateWorld(worldType, done) || worldType == WorldType::Basic) return;
        // A saved world this game does not have would leave the loading screen up for ever.
        Log::Error("The world " + NameOrNumber(worldType) +
                   " cannot be loaded; the Basic world is loaded instead");
        // The record is changed as well, so that it names the world actually being loaded.
        if (storage->concretePlayerData) storage->concretePlayerData->SetPlayerWorld(WorldType::Basic);
        controller->GenerateWorld(WorldType::Basic, done);
    };
    hooks.loadZones = [](LocationZones* location, std::function<void()> done) {
        if (location) location->Load(std::move(done));
    };
    hooks.loadBuilds = [](LocationZones* location, std::function<void()> done) {
        if (location) location->LoadBuilds(std::move(done));
    };
    hooks.changeCamera = [](CameraType type, float blend, std::function<void()> done) {
        CineCameraController::ChangeCameraAction.Raise(type, blend, std::move(done));
    };
    hooks.setMainCameraEnabled = [registry](bool enabled) {
        // The camera is looked up at each call rather than captured, so a change of main camera is
        // followed and a missing one is skipped.
        if (registry->MainCamera) registry->MainCamera->SetEnabled(enabled);
    };
    hooks.applySoundSwitches = GameAudio::ApplySwitches;
    hooks.placePlayerAtSpawn = [](LocationZones* location) {
        // The move is sent as an event, so the storage needs no pointer to the hero. Without a
        // location or a spawn point the hero stays put.
        if (location && location->PlayerSpawnPoint)
            PlayerController::ChangePlayerPointAction.Raise(location->PlayerSpawnPoint, false);
    };
    hooks.reportRate = [](RateUsReason reason, int rate) { Metrica::RateUsEvent(reason, rate); };
}

DependencyContainer& GameApp::Registry() {
    return impl_->registry;
}
PlayerStorage& GameApp::Storage() {
    return impl_->playerStorage;
}
const SharedAssets& GameApp::Assets() const {
    return impl_->assets;
}

// GameManager clears this flag when it is enabled and when a level finishes, so it can turn false
// again during a run.
bool GameApp::InPlay() const {
    return impl_->registry.InGame;
}

void GameApp::NotifyFocus(bool focused) {
    gameManager_->OnApplicationFocus(focused);
}
void GameApp::NotifyPause(bool paused) {
    gameManager_->OnApplicationPause(paused);
}
// Call this before destroying the app, in the same frame: the manager then skips the saves it
// would otherwise repeat during teardown.
void GameApp::NotifyQuit() {
    gameManager_->OnApplicationQuit();
}

}  // namespace eh
