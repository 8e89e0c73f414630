// NextPlayNotifyTest.cpp
#include "table/NextPlayNotify.h"

#include "core/PlayerCardDictionary.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/LogCapture.h"
#include "engine/Text.h"
#include "table/NextPlayReadings.h"
#include "tests/table/ScoreboardDialogsScene.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace gridiron::test {
namespace {

// The tests load the next-play strip from its dialog file, feed it a threat card, a field-goal
// chance and a pile size, and check its texts, the lines it shows, their places and its timing.
// FakeReadings hands out what a test last put in its fields, so these are set before ShowDialog. A
// showing has two parts: the show routine, which ends after the pause, and a close that hides the
// strip later. A test that shows the strip again waits for the close first.
class FakeReadings : public NextPlayReadings {
public:
	int GetShownThreatCardId() const override { return threat; }
	// The defensive query gets -1 instead of the chance, so a strip that asked for the wrong side
	// would not show the expected percentage.
	float GetFGChanceOfSuccess(Players, bool defensiveFG) const override
	{
		return defensiveFG ? -1.f : chance;
	}

	int threat = -1;
	float chance = 0.f;
};

class NextPlayNotifyTest : public ScoreboardDialogsScene {
protected:
	// Load comes first, as the strip is looked up in what it creates. The strip then points at
	// readings and a dictionary that the fixture owns.
	NextPlayNotifyTest()
	{
		Load("dialogs/NextPlay");
		notify = &Get<NextPlayNotify>("Canvas/NextPlayNotify");
		notify->gameControl = engine::Ref<GameControl>(*control);
		notify->readings = &readings;
		dictionary = std::make_unique<PlayerCardDictionary>(
			std::vector<PlayerCard>{MakeCard(kOffenceCard, {0, 1, 0}, {1, 1, 0},
				{Play(PlayType::Run, Direction::Left, 6), Play(PlayType::Pass, Direction::Right, 12)},
				Defence(PlayType::Run, DefSubType::Minus))});
		notify->playerDictionary = dictionary.get();
		control->activeTeam = Players::Player2;  // Player1 attacks
		control->player1FieldPosition = 30;
		control->player1PrevOffPlay = PlayerCard::PlayType::Maul;
	}

	// Lines are hidden and dropped through a panel's holder, so the tests read activity and
	// position there and not on the panel itself.
	engine::SceneObject &Holder(const engine::Ref<engine::SceneObject> &panel) const
	{
		return *NextPlayNotify::Holder(panel);
	}
	// The argument true also finds texts in inactive objects, which lets a test read a line after
	// it was hidden.
	const std::string &TextOf(const engine::Ref<engine::SceneObject> &panel) const
	{
		return panel->GetComponentInChildren<engine::Text>(true)->text;
	}
	// Shows the strip and runs until its show routine has ended.
	void Show() { RunToEnd(Start(notify->ShowDialog())); }

	FakeReadings readings;
	std::unique_ptr<PlayerCardDictionary> dictionary;
	NextPlayNotify *notify = nullptr;
};

TEST_F(NextPlayNotifyTest, WritesDownYardsShowingLastPlayAndChanceInTheOffencesColour)
{
	readings.threat = kOffenceCard;
	readings.chance = 62.5f;
	// The pile's card count sets the down: 2 gives 2nd.
	inPlay1.cardCount = 2;
	Show();

	EXPECT_EQ(TextOf(notify->downAndYardsPanel), "2nd & 30");
	EXPECT_EQ(TextOf(notify->offenseShowingPanel), control->GetTeamName(Players::Player1) + " showing "
													   + dictionary->GetOffensivePlayTypesStr(kOffenceCard));
	EXPECT_EQ(TextOf(notify->lastPlayPanel), "Last play was a Maul");
	EXPECT_EQ(TextOf(notify->fGChancePanel), "FG Chance: 62.5%");
	EXPECT_FALSE(notify->overtimePanel->IsActiveSelf());
	const engine::Color colour = TeamInfo::GetTeamBackgroundColor(TeamInfo::Teams::SanFrancisco);
	// This panel carries the colour on its first child's image, the field-goal panel on its own.
	EXPECT_EQ(notify->downAndYardsPanel->GetChild(0).GetComponent<engine::Image>()->color, colour);
	EXPECT_EQ(notify->fGChancePanel->GetComponent<engine::Image>()->color, colour);
}

TEST_F(NextPlayNotifyTest, HidesTheLinesThatHaveNothingToSay)
{
	struct Case {
		int threat;
		int pile;
		float chance;
		GameStates state;
		const char *strip;
		bool showing, lastPlay, fieldGoal;
	};
	// The first case has no threat card, no earlier play and no chance. In the second a pile of 5
	// has no ordinal, so the text starts with the blank before the ampersand. In the third a pile
	// of 1 hides the last play, and overtime hides the field-goal line in spite of the 80.
	const Case cases[] = {
		{-1, 1, 0.f, GameStates::NormalPlay, "No Offensive Play", false, false, false},
		{kOffenceCard, 5, 50.f, GameStates::NormalPlay, " & 30", true, true, true},
		{kOffenceCard, 1, 80.f, GameStates::Overtime, "1st & 30", true, false, false},
	};
	for(const Case &c : cases)
	{
		readings.threat = c.threat;
		readings.chance = c.chance;
		inPlay1.cardCount = c.pile;
		control->gameState = c.state;
		Show();
		EXPECT_EQ(TextOf(notify->downAndYardsPanel), c.strip);
		EXPECT_EQ(Holder(notify->offenseShowingPanel).IsActiveSelf(), c.showing) << c.strip;
		EXPECT_EQ(Holder(notify->lastPlayPanel).IsActiveSelf(), c.lastPlay) << c.strip;
		EXPECT_EQ(Holder(notify->fGChancePanel).IsActiveSelf(), c.fieldGoal) << c.strip;
		runner.RunUntil([&] { return !notify->GetObject().IsActiveSelf(); }, 300, "the strip's close");
	}
	// Still the text of the second case: the overtime case hid this line without writing its 80.
	EXPECT_EQ(TextOf(notify->fGChancePanel), "FG Chance: 50%");
	EXPECT_EQ(TextOf(notify->overtimePanel), "Resolving Overtime Matchup 2/2");
	// The chance is written with one decimal, which is left out when it is zero.
	EXPECT_EQ(NextPlayNotify::FormatChance(62.5f), "62.5");
	EXPECT_EQ(NextPlayNotify::FormatChance(50.f), "50");
	EXPECT_EQ(NextPlayNotify::FormatChance(33.34f), "33.3");
	EXPECT_EQ(NextPlayNotify::GetDownStr(4), "4th");
	EXPECT_EQ(NextPlayNotify::GetDownStr(0), "");
}

TEST_F(NextPlayNotifyTest, TheShownLinesDropOneUnderAnother)
{
	struct Case {
		int threat;
		int pile;
		float chance;
		std::array<float, 3> drops;  // showing, last play, field goal; 0 when hidden
	};
	// The first shown line drops 105 and each further one 74 more: 105, 179, 253. A hidden line
	// takes no place, so the field-goal line stands at 105 when it is alone and at 179 under the
	// showing line.
	const Case cases[] = {
		{kOffenceCard, 2, 40.f, {105.f, 179.f, 253.f}},
		{-1, 1, 40.f, {0.f, 0.f, 105.f}},
		{kOffenceCard, 1, 40.f, {105.f, 0.f, 179.f}},
	};
	for(const Case &c : cases)
	{
		readings.threat = c.threat;
		readings.chance = c.chance;
		inPlay1.cardCount = c.pile;
		engine::RoutineHandle show = Start(notify->ShowDialog());
		const float under = Holder(notify->downAndYardsPanel).LocalPosition().y;
		// The drops end before the pause does.
		runner.RunUntil([&] { return show.IsDone(); }, 600, "the show routine");
		const std::array<engine::SceneObject *, 3> holders = {&Holder(notify->offenseShowingPanel),
			&Holder(notify->lastPlayPanel), &Holder(notify->fGChancePanel)};
		for(std::size_t i = 0; i < holders.size(); ++i)
			if(c.drops[i] > 0.f)
				EXPECT_NEAR(under - holders[i]->LocalPosition().y, c.drops[i], 1e-3f) << "line " << i;
			else
				EXPECT_FALSE(holders[i]->IsActiveSelf()) << "line " << i;
		runner.RunUntil([&] { return !notify->GetObject().IsActiveSelf(); }, 300, "the strip's close");
	}
}

TEST_F(NextPlayNotifyTest, ClosesItselfAfterThePauseBackAtItsPlace)
{
	// These values make all three lines appear, which the times below count on.
	readings.threat = kOffenceCard;
	readings.chance = 40.f;
	inPlay1.cardCount = 2;
	const engine::Vec3 rest = notify->GetObject().LocalPosition();
	const double start = engine.Now();
	Show();
	// Slide in 1 s, three drops of 0.5 s, then the 0.5 s pause.
	EXPECT_NEAR(engine.Now() - start, 3., 0.1);
	EXPECT_TRUE(notify->GetObject().IsActiveSelf());
	runner.RunUntil([&] { return !notify->GetObject().IsActiveSelf(); }, 300, "the strip's close");
	// Three folds of 0.25 s and the slide out.
	EXPECT_NEAR(engine.Now() - start, 4.75, 0.1);
	EXPECT_EQ(notify->GetObject().LocalPosition(), rest);
	EXPECT_EQ(notify->originalPosition, rest);
}

TEST_F(NextPlayNotifyTest, AnEarlyCloseThenTheAutomaticOneLeavesItCentredForTheNextShowing)
{
	readings.threat = kOffenceCard;
	readings.chance = 40.f;
	inPlay1.cardCount = 2;
	const engine::Vec3 rest = notify->GetObject().LocalPosition();
	engine::LogCapture log;

	// A tap on the strip while it is still sliding in, and another during the fold-up.
	engine::RoutineHandle show = Start(notify->ShowDialog());
	runner.RunFor(0.4);
	EXPECT_TRUE(notify->downAndYardsPanel->GetComponent<engine::Button>()->Press());
	runner.RunFor(0.3);
	notify->HideDialog();
	runner.RunUntil([&] { return show.IsDone() && !notify->GetObject().IsActiveSelf(); }, 600, "the close");
	EXPECT_EQ(notify->GetObject().LocalPosition(), rest);
	// A full close takes 1.75 s, so a second one begun now would run its whole course within these
	// 2 s.
	runner.RunFor(2.);
	EXPECT_FALSE(notify->GetObject().IsActiveSelf()) << "no second close shows or moves it";
	EXPECT_EQ(notify->GetObject().LocalPosition(), rest);

	// The next showing comes to rest where the first one would have.
	show = Start(notify->ShowDialog());
	runner.RunFor(1.05);
	EXPECT_EQ(notify->GetObject().LocalPosition(), rest);
	EXPECT_EQ(Holder(notify->fGChancePanel).IsActiveSelf(), true);
	runner.RunUntil([&] { return show.IsDone(); }, 600, "the second show");
	// The full drop of 253 shows that the interrupted fold-up left no offset behind.
	const float under = Holder(notify->downAndYardsPanel).LocalPosition().y;
	EXPECT_NEAR(under - Holder(notify->fGChancePanel).LocalPosition().y, 253.f, 1e-3f);
}

TEST_F(NextPlayNotifyTest, WithoutReadingsItShowsNoThreatWithOneLogLine)
{
	notify->readings = nullptr;
	engine::LogCapture log;
	Show();
	EXPECT_EQ(TextOf(notify->downAndYardsPanel), "No Offensive Play");
	// Both readings are missing, yet a single line is logged for the whole showing.
	EXPECT_EQ(log.Count("no threat card or field-goal chance to read yet"), 1);
}

}  // namespace
}  // namespace gridiron::test
