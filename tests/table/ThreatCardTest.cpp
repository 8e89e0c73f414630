// ThreatCardTest.cpp
// The threat cards on the table: the face shown or the card hidden, the warnings taken down
// with each new offensive threat, and the tap that opens the chooser on the threat unless it
// began over the UI.
#include "table/OpponentDefensiveThreat.h"
#include "table/OpponentOffensiveThreat.h"

#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/QuadRenderer.h"
#include "engine/UIRect.h"
#include "table/ClutchWarning.h"
#include "tests/table/TouchTestScene.h"

#include <gtest/gtest.h>

#include <vector>

namespace gridiron::test {
namespace {

// Covers what the two threat cards show and how the offensive one answers a tap. The fixture
// builds a hidden chooser of four slots, a threat card with a quad and a collider, and the two
// warnings that control points to. SetCard decides whether the card is visible; TapThreat then
// sends a scripted finger to its position, and the tests read the outcome from the chooser's
// state.
class ThreatCardTest : public TouchTestScene {
protected:
	ThreatCardTest()
		: chooser(MakeChooser(4))
		, threatObject(Scene().CreateObject("OpponentOffensiveThreat"))
		, threat(threatObject.AddComponent<OpponentOffensiveThreat>())
		, warning(Scene().CreateObject("PassTooLongWarning"))
		, clutchObject(Scene().CreateObject("ClutchWarning"))
	{
		threatObject.SetLayer("Cards");
		threatObject.SetLocalPosition({0.f, kUpperTargets, 0.f});
		threatObject.AddComponent<engine::QuadRenderer>();
		// The collider is centred on the object and has the card's size, so a tap at the object's
		// own position lands on it.
		threatObject.AddComponent<engine::BoxCollider>(
			engine::Vec3{}, engine::Vec3{kCardWidth, kCardHeight, 0.1f});
		threat.playerDictionary = &dictionary;
		threat.gameControl = control;
		control.passTooLongWarning = &warning;
		control.clutchWarning = &clutchObject.AddComponent<ClutchWarning>();
		Step();
	}

	void TapThreat()
	{
		fingers->Tap(0, ScreenOf(threatObject)).Frame();
		// The extra frames let the whole tap be handled before a test looks at the chooser.
		Step(4);
	}

	ZoomDialog &chooser;
	// Members are initialised in the order declared here, so each object must stay above the
	// component that is added to it.
	engine::SceneObject &threatObject;
	OpponentOffensiveThreat &threat;
	engine::SceneObject &warning;
	engine::SceneObject &clutchObject;
};

TEST_F(ThreatCardTest, SetCardShowsTheFaceOrHidesAndTakesDownTheWarnings)
{
	struct Case {
		int cardId;
		bool shown;
	};
	// Zero and negative ids both hide the card. The last case, 12, comes after two hidden ones and
	// so proves that SetCard also brings the card back.
	for(const Case c : {Case{7, true}, Case{0, false}, Case{-1, false}, Case{12, true}})
	{
		// Both warnings are raised again for each case; otherwise the first SetCard would leave
		// them down and the later checks would pass without testing anything.
		warning.SetActive(true);
		clutchObject.SetActive(true);
		threat.SetCard(c.cardId);
		EXPECT_EQ(threat.cardId, c.cardId);
		EXPECT_EQ(threatObject.IsActiveSelf(), c.shown) << c.cardId;
		if(c.shown)
		{
			EXPECT_EQ(threatObject.GetComponent<engine::QuadRenderer>()->texture,
				"Face" + std::to_string(c.cardId));
		}
		EXPECT_FALSE(warning.IsActiveSelf()) << c.cardId;
		EXPECT_FALSE(clutchObject.IsActiveSelf()) << c.cardId;
	}

	engine::SceneObject &defenceObject = Scene().CreateObject("OpponentDefensiveThreat");
	auto &defence = defenceObject.AddComponent<OpponentDefensiveThreat>();
	defenceObject.AddComponent<engine::QuadRenderer>();
	defence.playerDictionary = &dictionary;
	warning.SetActive(true);
	defence.SetCard(9);
	EXPECT_TRUE(defenceObject.IsActiveSelf());
	EXPECT_EQ(defenceObject.GetComponent<engine::QuadRenderer>()->texture, "Face9");
	EXPECT_TRUE(warning.IsActiveSelf()) << "the defensive card leaves the warnings alone";
	defence.SetCard(-1);
	EXPECT_FALSE(defenceObject.IsActiveSelf());
}

TEST_F(ThreatCardTest, ATapOnTheThreatOpensTheChooserOnIt)
{
	threat.SetCard(7);
	Step();
	TapThreat();
	ASSERT_TRUE(chooser.GetObject().IsActiveSelf());
	EXPECT_EQ(chooser.mode, DeckCardChooser::DialogModes::Other);
	EXPECT_EQ(chooser.cardCount, 1);
	EXPECT_EQ(chooser.cards[0]->cardId, 7);

	// Blocking dialogs are not asked: the chooser opens again over itself.
	chooser.cardCount = 0;
	// The count was set to 0 while the chooser stayed open, so only a second opening can make it 1
	// again.
	TapThreat();
	EXPECT_EQ(chooser.cardCount, 1);
}

TEST_F(ThreatCardTest, ATapBesideTheCardOpensNothing)
{
	threat.SetCard(7);
	Step();
	// Same height as the card but 15 units to the side, so only the horizontal miss matters.
	fingers->Tap(0, ScreenOf(engine::Vec3{15.f, kUpperTargets, 0.f})).Frame();
	Step(4);
	EXPECT_FALSE(chooser.GetObject().IsActiveSelf());
}

TEST_F(ThreatCardTest, ATapThatBeganOverTheUIIsIgnored)
{
	threat.SetCard(7);
	engine::SceneObject &canvas = Scene().CreateObject("Canvas");
	canvas.AddComponent<engine::Canvas>();
	engine::SceneObject &panel = canvas.CreateChild("Panel");
	// The stretched panel fills the canvas, so the tap at the card's position starts over the UI.
	panel.AddComponent<engine::UIRect>().SetStretched();
	panel.AddComponent<engine::Image>();
	Step();
	TapThreat();
	EXPECT_FALSE(chooser.GetObject().IsActiveSelf());
}

}  // namespace
}  // namespace gridiron::test
