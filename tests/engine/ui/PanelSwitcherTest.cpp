/*
 * Checks which panels a PanelSwitcher shows and hides for a key, and in what order. The fixture
 * registers four fake panels that write each Show and Hide into a shared journal, so a test can
 * compare the exact sequence of calls as well as the final visibility.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/PanelSwitcher.h"

namespace eh {
namespace {

// None has no panel registered, which makes it the key for the case without a match.
enum class PanelKind { None, Main, Game, Store, RateUs };

class FakePanel : public SwitchablePanel<PanelKind> {
public:
    FakePanel(PanelKind kind, std::vector<std::string>& journal, std::string name)
        : kind_(kind), journal_(journal), name_(std::move(name)) {}
    PanelKind PanelKey() const override { return kind_; }
    void Show() override {
        visible = true;
        journal_.push_back("show " + name_);
    }
    void Hide() override {
        visible = false;
        journal_.push_back("hide " + name_);
    }
    bool visible = false;

private:
    PanelKind kind_;
    // Refers to the caller's vector, which must outlive the panel.
    std::vector<std::string>& journal_;
    std::string name_;
};

class PanelSwitcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registration order matters: hiding follows it.
        for (FakePanel* p : {&main, &game, &store, &rate})
            switcher.Register(p);
    }
    // Declared before the panels because they bind to it when constructed.
    std::vector<std::string> journal;
    FakePanel main{PanelKind::Main, journal, "main"};
    FakePanel game{PanelKind::Game, journal, "game"};
    FakePanel store{PanelKind::Store, journal, "store"};
    FakePanel rate{PanelKind::RateUs, journal, "rate"};
    PanelSwitcher<PanelKind> switcher;
};

TEST_F(PanelSwitcherTest, AloneShowsFirstThenHidesTheOthersInOrder) {
    // Set directly rather than through Show, to keep the journal empty.
    main.visible = true;
    switcher.ShowAlone(PanelKind::Store);
    // Showing comes first, and game and rate are told to hide although they were never visible, so
    // Hide must tolerate repeats.
    EXPECT_EQ(journal, (std::vector<std::string>{"show store", "hide main", "hide game", "hide rate"}));
    EXPECT_TRUE(store.visible);
    EXPECT_FALSE(main.visible);
}

TEST_F(PanelSwitcherTest, AlongKeepsWhatIsVisible) {
    switcher.ShowAlone(PanelKind::Game);
    journal.clear();
    switcher.ShowAlong(PanelKind::RateUs);
    EXPECT_EQ(journal, (std::vector<std::string>{"show rate"}));
    EXPECT_TRUE(game.visible);
    EXPECT_TRUE(rate.visible);
}

TEST_F(PanelSwitcherTest, AKeyWithoutAPanelHidesEverythingAlone) {
    switcher.ShowAlone(PanelKind::Game);
    switcher.ShowAlone(PanelKind::None);
    EXPECT_FALSE(main.visible || game.visible || store.visible || rate.visible);
    journal.clear();
    // Without a match, ShowAlong makes no call at all, whereas ShowAlone above still hides the
    // rest.
    switcher.ShowAlong(PanelKind::None);
    EXPECT_TRUE(journal.empty());
}

TEST_F(PanelSwitcherTest, OnlyTheFirstPanelOfAKeyIsShown) {
    FakePanel second{PanelKind::Game, journal, "game2"};
    // Shares its key with game but is registered later, so the earlier panel wins the lookup.
    switcher.Register(&second);
    switcher.ShowAlone(PanelKind::Game);
    EXPECT_TRUE(game.visible);
    EXPECT_FALSE(second.visible);
    EXPECT_EQ(journal.front(), "show game");
}

}  // namespace
}  // namespace eh
