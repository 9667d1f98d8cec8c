/*
 * Shows the menu ad of a loading scene, taps its buttons and checks the panel, the log, the opened
 * links and the scene that follows. The fixture opens the scene anew, ShowWith fills the static ad
 * settings and shows the panel, and a tap brings the result. A scene change takes effect one frame
 * later, so panel and logo are checked before that frame and the scene name after it. Settings
 * outlive a reopened scene, so a looping test sets what it varies in each round.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "promotion/MenuAdScene.h"
#include "startup/JsonReader.h"
#include "support/TestPictures.h"

namespace sp::promotest {
namespace {

// Holds a single '=', so the text after it, the second field, is the bare package name.
const char kStoreLink[] = "market://details?id=com.tavorin.velmordash3";

class MenuAd : public ::testing::Test {
 protected:
  void SetUp() override {
    s.Open();
    s.world.log->lines.clear();
    s.world.trace.clear();
  }
  // The menu ad switched on with a picture, a title and a link, and shown.
  void ShowWith(std::optional<std::string> link, std::optional<std::string> forceOpen = std::nullopt) {
    s.settings().NeedMenuAd = "yes";
    s.settings().MenuAd_Image = sp::test::BlankPicture(8, 4);
    s.settings().addtitle = "Velmor Dash 3";
    s.settings().MenuAdUrl = std::move(link);
    s.settings().forceOpen = std::move(forceOpen);
    s.promotion().ShowMenuAd();
    // Emptied so that a test sees only what its button logs, without the line ShowMenuAd writes.
    s.world.log->lines.clear();
  }
  // Looked up anew on each call, because SetUp rebuilds the scene and a reference kept from an
  // earlier round would point into the old one.
  Button& ButtonNamed(const char* name) {
    return *s.engine().Find(std::string("Canvas/MenuAd/Panel/") + name)->GetComponent<Button>();
  }
  MenuAdScene s;
};

TEST_F(MenuAd, TheSnippetStartsWithTheLogoShownAndThePanelHidden) {
  EXPECT_TRUE(s.logo().activeInHierarchy());
  EXPECT_FALSE(s.panel().activeSelf());
  EXPECT_TRUE(GamePromotion::mee.get());
  EXPECT_TRUE(LoadImageData::mee.get());
  EXPECT_FALSE(s.promotion().MenuadUrl);
}

TEST_F(MenuAd, SwitchedOffItHidesTheLogoAndMovesOnWithoutThePanel) {
  // Only the exact text yes switches the ad on: an absent value, a capital letter and a trailing
  // space all count as off.
  for (const std::optional<std::string>& need : {std::optional<std::string>(), std::optional<std::string>("Yes"),
                                                 std::optional<std::string>("yes "), std::optional<std::string>("no")}) {
    SetUp();
    s.settings().NeedMenuAd = need;
    s.settings().MenuAdUrl = kStoreLink;
    s.promotion().ShowMenuAd();
    EXPECT_EQ(s.LogLines(), (std::vector<std::string>{"info ##  w ---- Menu Ad False"}));
    EXPECT_FALSE(s.logo().activeSelf());
    EXPECT_FALSE(s.panel().activeSelf());
    EXPECT_FALSE(s.promotion().MenuadUrl) << "the link is copied only when the menu ad shows";
    // After this frame the empty scene Next is active and the panel's path finds nothing, so panel
    // and logo are checked before it.
    s.world.Frames(1);
    EXPECT_EQ(s.scene(), "Next") << need.value_or("(absent)");
  }
}

TEST_F(MenuAd, ShowsThePanelWithThePictureTitleAndLinkAndStays) {
  s.settings().NeedMenuAd = "yes";
  const SpritePtr picture = sp::test::BlankPicture(8, 4);
  s.settings().MenuAd_Image = picture;
  s.settings().addtitle = "Velmor Dash 3";
  s.settings().MenuAdUrl = kStoreLink;
  s.promotion().ShowMenuAd();
  // False in this line is the reader's download flag, not the ad's switch, so it reads the same
  // here as with the ad off.
  EXPECT_EQ(s.LogLines(), (std::vector<std::string>{"info ##  w ---- Menu Ad False"}));
  EXPECT_FALSE(s.logo().activeSelf());
  EXPECT_TRUE(s.panel().activeInHierarchy());
  EXPECT_EQ(s.picture().sprite(), picture);
  EXPECT_EQ(s.title().text(), "Velmor Dash 3");
  EXPECT_EQ(s.promotion().MenuadUrl, kStoreLink);
  s.world.Frames(3);
  EXPECT_EQ(s.scene(), "Loading") << "only a button leaves";
  EXPECT_TRUE(s.Urls().empty());
}

TEST_F(MenuAd, ShowsWithoutPictureTitleOrLink) {
  s.settings().NeedMenuAd = "yes";
  s.promotion().ShowMenuAd();
  EXPECT_TRUE(s.panel().activeInHierarchy());
  EXPECT_FALSE(s.picture().sprite());
  EXPECT_EQ(s.title().text(), "");
  EXPECT_FALSE(s.promotion().MenuadUrl);
}

TEST_F(MenuAd, TheFirstLineTellsWhetherASettingsDocumentWasDownloaded) {
  JsonReader::IsNetAvailable = true;
  s.promotion().ShowMenuAd();
  EXPECT_EQ(s.LogLines(), (std::vector<std::string>{"info ##  w ---- Menu Ad True"}));
}

TEST_F(MenuAd, TheOpenButtonHidesThePanelMovesOnAndOpensTheLink) {
  ShowWith(kStoreLink);
  EXPECT_TRUE(ButtonNamed("BtnOpen").Tap());
  EXPECT_FALSE(s.panel().activeSelf());
  EXPECT_EQ(s.Urls(), (std::vector<std::string>{std::string("open ") + kStoreLink}));
  EXPECT_TRUE(s.LogLines().empty());
  s.world.Frames(1);
  EXPECT_EQ(s.scene(), "Next");
}

TEST_F(MenuAd, WithoutALinkBothButtonsStillMoveOnAndOpenNothing) {
  for (const char* button : {"BtnOpen", "BtnClose"}) {
    SetUp();
    // With forceOpen at yes the close button uses the link as well, so the missing link is what
    // keeps both buttons from opening anything.
    ShowWith(std::nullopt, "yes");
    EXPECT_TRUE(ButtonNamed(button).Tap());
    EXPECT_FALSE(s.panel().activeSelf());
    EXPECT_TRUE(s.Urls().empty()) << button;
    s.world.Frames(1);
    EXPECT_EQ(s.scene(), "Next") << button;
  }
  // SetUp and ShowWith empty the log, so only the last round, BtnClose, is left here.
  EXPECT_EQ(s.LogLines(), (std::vector<std::string>{"info ##  use MenuadUrl==", "info ##  use MenuadUrl pacakge =="}))
      << "the close button's labels with nothing after them";
}

TEST_F(MenuAd, TheCloseButtonWithForceOpenOffMovesOnSilently) {
  // forceOpen is matched exactly too: YES does not force the link open.
  for (const std::optional<std::string>& force :
       {std::optional<std::string>(), std::optional<std::string>("no"), std::optional<std::string>("YES")}) {
    SetUp();
    ShowWith(kStoreLink, force);
    EXPECT_TRUE(ButtonNamed("BtnClose").Tap());
    EXPECT_FALSE(s.panel().activeSelf());
    EXPECT_TRUE(s.LogLines().empty()) << force.value_or("(absent)");
    EXPECT_TRUE(s.Urls().empty());
    s.world.Frames(1);
    EXPECT_EQ(s.scene(), "Next");
  }
}

// The logged package is the text between the first and the second '=': a link ending in id=X&hl=en
// gives X&hl. With no '=', or nothing after it, the field is empty, yet the link is still opened.
struct ForcedLink {
  const char* name;
  const char* link;
  const char* package;  // what the second line shows after its label
};

void PrintTo(const ForcedLink& f, std::ostream* os) { *os << f.name; }

class ForcedClose : public MenuAd, public ::testing::WithParamInterface<ForcedLink> {};

TEST_P(ForcedClose, LogsTheLinkAndItsSecondFieldThenOpensIt) {
  ShowWith(GetParam().link, "yes");
  EXPECT_TRUE(ButtonNamed("BtnClose").Tap());
  EXPECT_FALSE(s.panel().activeSelf());
  EXPECT_EQ(s.LogLines(), (std::vector<std::string>{std::string("info ##  use MenuadUrl==") + GetParam().link,
                                                    std::string("info ##  use MenuadUrl pacakge ==") + GetParam().package}));
  EXPECT_EQ(s.Urls(), (std::vector<std::string>{std::string("open ") + GetParam().link}));
  s.world.Frames(1);
  EXPECT_EQ(s.scene(), "Next");
}

INSTANTIATE_TEST_SUITE_P(
    Table, ForcedClose,
    ::testing::Values(ForcedLink{"StoreLinkOneEquals", kStoreLink, "com.tavorin.velmordash3"},
                      ForcedLink{"WebPageTwoEquals", "https://play.example/details?id=com.tavorin.velmordash3&hl=en",
                                 "com.tavorin.velmordash3&hl"},
                      ForcedLink{"NoEquals", "https://velmor.example/", ""},
                      ForcedLink{"EndsInEquals", "https://velmor.example/?id=", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuAd, CallNextSceneHidesTheLogoAndLoadsBuildIndexOne) {
  s.promotion().CallNextScene();
  EXPECT_FALSE(s.logo().activeSelf());
  EXPECT_EQ(s.scene(), "Loading") << "the load takes effect in the next frame";
  s.world.Frames(1);
  EXPECT_EQ(s.scene(), "Next");
  // The slot empties along with the panel, so promotion() must not be called once the scene has
  // changed.
  EXPECT_FALSE(GamePromotion::mee.get()) << "the panel went with its scene";
}

TEST_F(MenuAd, APanelWithoutItsReferencesIsLoggedNotACrash) {
  GamePromotion& p = s.promotion();
  p.GamePromotion_obj = {};
  p.GameInfo.clear();
  p.AddTitleTxt = {};
  s.settings().NeedMenuAd = "yes";
  s.settings().MenuAdUrl = kStoreLink;
  p.ShowMenuAd();
  EXPECT_EQ(p.MenuadUrl, kStoreLink) << "what can be done still is";
  // The count takes in the opening Menu Ad line, which leaves three for the three references
  // emptied above.
  EXPECT_EQ(s.world.log->lines.size(), 4u);
  p.OpenUrl();
  s.world.Frames(1);
  EXPECT_EQ(s.scene(), "Next");
}

}  // namespace
}  // namespace sp::promotest
