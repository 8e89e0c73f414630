// GallerySpecial.cpp
// The dialogs of special situations over the shipped cards, each shown again and again with a
// second's gap: "field-goal-prompt" asks San Francisco whether MARTIN OAKRIDGE (kicker 4) kicks
// from 23 yards on the third play of the drive (need 2: 24 of the 30 action cards, 80%);
// "field-goal-result" shows that kick good with ACTION 7 (the points added from inside the
// notice); "penalty-offense" an offensive penalty against New England that San Francisco
// chooses with its buttons; "penalty-defense" a defensive penalty against New England with the
// offence's 12-yard play, the coach's rule taking the yardage; "injury" OWEN TRASK injured by
// ACTION 3; "two-point" San Francisco's choice of the point after.
#include "app/Gallery.h"

#include "app/GalleryFixture.h"
#include "core/ActionDeck.h"
#include "core/Deck.h"
#include "core/DeckCard.h"
#include "core/GameControl.h"
#include "core/HandRows.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/TextureGenerators.h"
#include "engine/Wait.h"
#include "table/FieldGoalPrompt.h"
#include "table/FieldGoalResultNotify.h"
#include "table/InjuryNotify.h"
#include "table/MatchActions.h"
#include "table/PenaltyDefenseDialog.h"
#include "table/PenaltyOffenseDialog.h"
#include "table/ResultTextures.h"
#include "table/TwoPointConversionDialog.h"

#include <string>

namespace gridiron {

namespace {

using Players = GameControl::Players;

enum class Kind { FieldGoalPrompt, FieldGoalResult, PenaltyOffense, PenaltyDefense, Injury, TwoPoint };

constexpr int kKicker = 4;       // MARTIN OAKRIDGE, kicker 4
constexpr int kGoodKick = 7;     // ACTION 7, fgCheck 7
constexpr int kPenaltyCard = 6;  // ACTION 6, an offensive penalty
constexpr int kDefPenalty = 21;  // ACTION 21, a defensive penalty
constexpr int kInjuryCard = 3;   // ACTION 3, the injury mark
constexpr int kInjured = 7;      // OWEN TRASK

class FixtureHand : public HandRows {
public:
	explicit FixtureHand(int cards)
		: cards(cards)
	{}
	PlayerHand *GetHandRow() const override { return nullptr; }
	PlayerHand *GetSavedAudibleRow() const override { return nullptr; }
	int GetHandCardCount() const override { return cards; }

private:
	int cards;
};

const char *SceneOf(Kind kind)
{
	switch(kind)
	{
	case Kind::FieldGoalPrompt:
	case Kind::FieldGoalResult:
		return "dialogs/FieldGoal";
	case Kind::PenaltyOffense:
	case Kind::PenaltyDefense:
		return "dialogs/Penalty";
	case Kind::Injury:
		return "dialogs/Injury";
	case Kind::TwoPoint:
		return "dialogs/TwoPointConversion";
	}
	return "";
}

// A deck of the given kind in the scene, its slots holding DeckCards, filled with the ids.
template <class DeckKind>
DeckKind &MakeDeck(engine::Scene &scene, const std::string &name, int slots, const std::vector<int> &ids,
	const CardDictionary &dictionary)
{
	engine::SceneObject &object = scene.CreateObject(name);
	auto &deck = object.AddComponent<DeckKind>();
	for(int i = 0; i < slots; ++i)
	{
		engine::SceneObject &slot = object.CreateChild(name + std::to_string(i));
		slot.AddComponent<DeckCard>();
		deck.cards.emplace_back(slot);
	}
	for(int i = 0; i < slots; ++i)
		deck.cards[static_cast<std::size_t>(i)]->SetActive(false);
	deck.SetCardDictionary(&dictionary);
	for(int id : ids)
		deck.AddCard(id, false);
	return deck;
}

// The match's side of a kick that is good: in a match the score notice that adding the points
// shows holds the result on screen for about as long before the notice leaves.
class HeldScore : public engine::Component, public MatchActions {
public:
	static constexpr double kScoreNoticeTime = 2.;

	engine::Task<> AddToScore(GameControl::Players, GameControl::ScoreType) override
	{
		co_await engine::Seconds(kScoreNoticeTime);
	}
};

// Kept across the load: wires the loaded dialog to a match controller and shows it, again and
// again.
class SpecialPiece : public engine::Component {
public:
	SpecialPiece(GalleryFixture::Cards &cards, Kind kind)
		: cards(cards)
		, kind(kind)
	{}

protected:
	void Start() override { StartRoutine(Run(), "GallerySpecial"); }

private:
	engine::Task<> Run()
	{
		// A plain pointer: GCC 12 frees a string captured by a lambda inside a co_await twice.
		const char *sceneName = SceneOf(kind);
		co_await engine::Until(
			[this, sceneName] { return GetEngine().Scenes().ActiveSceneName() == sceneName; });
		engine::Scene &scene = GetEngine().Scenes().ActiveScene();
		GameControl &control = GalleryFixture::AddControl(scene);
		control.playerDictionary = &cards.players;
		control.actionCardDictionary = &cards.actions;
		control.gameType = GameControl::GameType::SoloVsAI;
		control.gameState = GameControl::GameStates::NormalPlay;
		control.activeTeam = Players::Player2;  // San Francisco attacks
		control.half = 2;
		control.player1FieldPosition = 23;
		control.player2FieldPosition = 40;
		control.player1Score = 14;
		control.player2Score = 10;
		control.player1Deck = &deck1;
		control.player2Deck = &deck2;
		control.player1HandManager = &hand1;
		control.player2HandManager = &hand2;
		std::vector<int> actionIds;
		for(int id = 1; id <= 30; ++id)
			actionIds.push_back(id);
		control.actionDeck = &MakeDeck<ActionDeck>(scene, "actionDeck", 30, actionIds, cards.actions);
		control.player1InPlay = &MakeDeck<Deck>(scene, "player1InPlay", 4, {11, 12, kKicker}, cards.players);
		control.GetObject().AddComponent<HeldScore>();
		engine::Ref<GameControl> controlRef(control);

		while(true)
		{
			switch(kind)
			{
			case Kind::FieldGoalPrompt:
			{
				auto &prompt =
					GalleryFixture::Require<FieldGoalPrompt>(scene, "FieldGoalCanvas/FieldGoalPrompt");
				prompt.gameControl = controlRef;
				prompt.playerDictionary = &cards.players;
				co_await prompt.ShowDialog(Players::Player1, kKicker, false);
				co_await engine::Until([&prompt] { return !prompt.GetObject().IsActiveSelf(); });
				break;
			}
			case Kind::FieldGoalResult:
			{
				auto &notice = GalleryFixture::Require<FieldGoalResultNotify>(
					scene, "FieldGoalCanvas/FieldGoalResultNotify");
				notice.gameControl = controlRef;
				notice.actionCardDictionary = &cards.actions;
				notice.playerCardDictionary = &cards.players;
				int needed = 0;
				const float chance = control.GetFGChanceOfSuccess(Players::Player1, false, needed);
				co_await notice.ShowDialog(
					Players::Player1, kKicker, kGoodKick, true, false, chance, needed, 23, 6);
				break;
			}
			case Kind::PenaltyOffense:
			{
				auto &dialog = GalleryFixture::Require<PenaltyOffenseDialog>(
					scene, "PenaltyCanvas/PenaltyOffenseDialog");
				dialog.gameControl = controlRef;
				dialog.actionCardDictionary = &cards.actions;
				control.activeTeam = Players::Player1;  // New England attacks, San Francisco chooses
				co_await dialog.ShowDialog(Players::Player1, kPenaltyCard);
				co_await engine::Until([&dialog] { return !dialog.GetObject().IsActiveSelf(); });
				break;
			}
			case Kind::PenaltyDefense:
			{
				auto &dialog = GalleryFixture::Require<PenaltyDefenseDialog>(
					scene, "PenaltyCanvas/PenaltyDefenseDialog");
				dialog.gameControl = controlRef;
				dialog.actionCardDictionary = &cards.actions;
				dialog.playerDictionary = &cards.players;
				control.activeTeam = Players::Player2;  // San Francisco attacks and gets the option
				co_await dialog.ShowDialog(Players::Player1, kDefPenalty, kKicker, kInjured, 12);
				co_await engine::Until([&dialog] { return !dialog.GetObject().IsActiveSelf(); });
				break;
			}
			case Kind::Injury:
			{
				auto &notice = GalleryFixture::Require<InjuryNotify>(scene, "InjuryCanvas/InjuryNotify");
				notice.gameControl = controlRef;
				notice.actionCardDictionary = &cards.actions;
				notice.playerCardDictionary = &cards.players;
				co_await notice.ShowDialog(kInjuryCard, kInjured);
				break;
			}
			case Kind::TwoPoint:
			{
				auto &dialog = GalleryFixture::Require<TwoPointConversionDialog>(
					scene, "TwoPointCanvas/TwoPointConversionDialog");
				dialog.gameControl = controlRef;
				co_await dialog.ShowDialog(Players::Player1);
				co_await engine::Until([&dialog] { return !dialog.GetObject().IsActiveSelf(); });
				break;
			}
			}
			co_await engine::Seconds(1.);
		}
	}

	GalleryFixture::Cards &cards;
	Kind kind;
	GalleryFixture::Pile deck1{TeamInfo::Teams::SanFrancisco, 20};
	GalleryFixture::Pile deck2{TeamInfo::Teams::NewEngland, 20};
	FixtureHand hand1{6};
	FixtureHand hand2{6};
};

void BuildPiece(engine::Engine &engine, const std::filesystem::path &contentRoot, Kind kind)
{
	GalleryFixture::Cards &cards = GalleryFixture::ShippedCards(engine, contentRoot);
	ResultTextures::Register(engine::TextureGenerators::Of(engine));
	engine::SceneObject &driver = engine.Scenes().ActiveScene().CreateObject("GallerySpecial");
	engine.Scenes().KeepAcrossLoads(driver);
	driver.AddComponent<SpecialPiece>(cards, kind);
	engine.Scenes().LoadScene(SceneOf(kind));
}

Gallery::Build Builder(Kind kind)
{
	return [kind](engine::Engine &engine, const std::filesystem::path &contentRoot) {
		BuildPiece(engine, contentRoot, kind);
	};
}

const Gallery::Registration kFieldGoalPrompt("field-goal-prompt",
	"the field-goal prompt: MARTIN OAKRIDGE from 23 yards, need 2 at 80%, buttons in from 2 s on",
	Builder(Kind::FieldGoalPrompt));
const Gallery::Registration kFieldGoalResult("field-goal-result",
	"the field-goal result: the same kick good with ACTION 7, every panel in from 8 s to 10 s",
	Builder(Kind::FieldGoalResult));
const Gallery::Registration kPenaltyOffense("penalty-offense",
	"the offensive-penalty dialog: San Francisco chooses against New England, buttons in from 7 s on",
	Builder(Kind::PenaltyOffense));
const Gallery::Registration kPenaltyDefense("penalty-defense",
	"the defensive-penalty dialog: a 12-yard play, the coach's rule takes the yardage, in from 7 s on",
	Builder(Kind::PenaltyDefense));
const Gallery::Registration kInjury("injury",
	"the injury notice: OWEN TRASK injured by ACTION 3, both panels in from 4 s on", Builder(Kind::Injury));
const Gallery::Registration kTwoPoint("two-point",
	"the point-after choice for San Francisco, its three buttons in from 2 s on", Builder(Kind::TwoPoint));

}  // namespace

}  // namespace gridiron
