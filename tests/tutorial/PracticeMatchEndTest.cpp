// PracticeMatchEndTest.cpp
// The practice match played headless to its end, the player following the lessons' advice
// after halftime: it drafts and cuts as the halftime lessons say and plays the card the coach
// recommends, discarding it for a defensive audible where the recommendation says so. The
// advice leaves a few choices open (the second half's saved audible, the offensive audibles,
// the overtime cards), which the run's policy makes; the practice match's cards are fixed, so
// each policy gives one match. Four policies pin the ways the match ends: a win, whose praise,
// card tour and overtime lessons open in order, with overtime decided in its first round (the
// leftmost card) or in its second (cards 30 and 22 first); a tie (card 4 first, which also
// takes the recommended defensive audible from the saved card), which opens overtime's
// introduction alone before overtime; and a loss (the coach's own choices), in which New
// England threatens a safety, which opens its lesson, and which ends with the consolation.
#include "app/SimLessonAdvice.h"
#include "app/SimMatch.h"
#include "core/CardContentLoader.h"
#include "core/DefensivePlay.h"
#include "core/PlayerCardDictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace gridiron {
namespace {

const PlayerCardDictionary &Cards()
{
	static const PlayerCardDictionary cards =
		CardContentLoader::MakePlayerCardDictionary(CardContentLoader::Load(GRIDIRON_SOURCE_DIR "/content"));
	return cards;
}

// The number that follows the prefix on each line that holds it, and the suffix.
std::vector<int> CardsOn(
	const std::vector<std::string> &transcript, const std::string &prefix, const std::string &suffix)
{
	std::vector<int> found;
	for(const std::string &line : transcript)
	{
		const std::size_t at = line.find(prefix);
		if(at != std::string::npos && line.find(suffix, at) != std::string::npos)
			found.push_back(std::stoi(line.substr(at + prefix.size())));
	}
	return found;
}

// The index of the first line that holds the text after the first that holds after (the
// transcript's size when there is none).
std::size_t Index(
	const std::vector<std::string> &transcript, const std::string &text, const std::string &after = "")
{
	bool looking = after.empty();
	for(std::size_t i = 0; i < transcript.size(); ++i)
	{
		if(looking && transcript[i].find(text) != std::string::npos)
			return i;
		looking = looking || transcript[i].find(after) != std::string::npos;
	}
	return transcript.size();
}

// The last score of the side before the line that holds the text, and its first after it.
std::pair<std::string, std::string> ScoresAround(
	const std::vector<std::string> &transcript, const std::string &text, const std::string &side)
{
	std::pair<std::string, std::string> scores;
	bool after = false;
	for(const std::string &line : transcript)
	{
		after = after || line.find(text) != std::string::npos;
		const std::size_t at = line.find("score " + side + " ");
		if(at == std::string::npos)
			continue;
		std::string &score = after ? scores.second : scores.first;
		if(!after || score.empty())
			score = line.substr(at + 6 + side.size() + 1);
	}
	return scores;
}

std::vector<std::string> LessonsAfterHalftime(const std::vector<std::string> &transcript)
{
	std::vector<std::string> opened;
	bool halftime = false;
	for(const std::string &line : transcript)
	{
		const std::size_t at = line.find("lesson ");
		if(at == std::string::npos || !line.ends_with(" opened"))
			continue;
		const std::string first = line.substr(at + 7, line.size() - at - 7 - std::string(" opened").size());
		halftime = halftime || first == "DraftIntro_1";
		if(halftime)
			opened.push_back(first);
	}
	return opened;
}

TEST(PracticeMatchEndTest, TheAdviceWinsOrLosesByTheChoicesItLeavesOpen)
{
	const std::vector<std::string> halftime = {
		"DraftIntro_1", "DraftStrategy_1", "DoSectionDraftDiscards_1", "SecondHalfStart_1"};
	auto then = [&halftime](std::vector<std::string> end) {
		std::vector<std::string> lessons = halftime;
		lessons.insert(lessons.end(), end.begin(), end.end());
		return lessons;
	};
	struct Case {
		std::string policy;
		std::vector<std::string> lessons;
		int player1;
		int player2;
		// The steps of the last overtime lesson shown: the rules of a draw in the regular
		// season are passed over once the second round's lesson has given them.
		std::vector<std::string> overtime3;
		// The recommended cards discarded for a defensive audible.
		std::size_t advisedAudibles;
	};
	const std::vector<std::string> allSteps = {"Overtime3_1", "Overtime3_2", "Overtime3_3", "Overtime3_4"};
	const std::vector<Case> cases = {
		{"leftmost",
			then({"DoSectionGameOverWin_1", "CardTour_1", "Overtime1_1", "Overtime2_1", "Overtime3_1"}), 39,
			27, allSteps, 0},
		{"30,22",
			then({"DoSectionGameOverWin_1", "CardTour_1", "Overtime1_1", "Overtime2_1", "Overtime4_1",
				"Overtime3_1"}),
			47, 41, {"Overtime3_1", "Overtime3_4"}, 0},
		{"4", then({"Overtime1_1", "Overtime2_1", "Overtime3_1"}), 20, 27, allSteps, 1},
		{"coach", then({"Safeties_1", "DoSectionGameOverLoss_1"}), 20, 23, {}, 0},
	};
	for(const Case &c : cases)
	{
		SCOPED_TRACE(c.policy);
		SimMatch::Settings settings;
		settings.tutorial = true;
		settings.transcript = true;
		settings.p1 = c.policy;
		settings.contentRoot = GRIDIRON_SOURCE_DIR "/content";
		const SimMatch::Result result = SimMatch::Play(settings);
		ASSERT_TRUE(result.passed) << result.reason;
		EXPECT_EQ(LessonsAfterHalftime(result.transcript), c.lessons);
		EXPECT_EQ(result.player1Score, c.player1);
		EXPECT_EQ(result.player2Score, c.player2);
		EXPECT_EQ(result.occurrences.count("phase GameOver"), 1U);
		std::vector<std::string> overtime3;
		for(const std::string &line : result.transcript)
			if(const std::size_t at = line.find("lesson Overtime3_");
				at != std::string::npos && line.ends_with(" next"))
				overtime3.push_back(line.substr(at + 7, line.size() - at - 7 - 5));
		EXPECT_EQ(overtime3, c.overtime3);

		// What the halftime lessons say of the table: New England drafts first, and plays the
		// second half's first card.
		EXPECT_LT(Index(result.transcript, "drafts card "), Index(result.transcript, "from draftPool"));
		EXPECT_LT(Index(result.transcript, "card New England", "SecondHalfStart_1 opened"),
			Index(result.transcript, "card San Francisco", "SecondHalfStart_1 opened"));
		EXPECT_EQ(
			CardsOn(result.transcript, "drop Player1 ", "on the audible target").size(), c.advisedAudibles);
		if(std::find(c.lessons.begin(), c.lessons.end(), "DoSectionGameOverWin_1") != c.lessons.end())
		{
			// Overtime's introduction raises the computer's score to the human's.
			const std::string human = ScoresAround(result.transcript, "Overtime1_1 opened", "Player1").first;
			EXPECT_GT(std::stoi(human),
				std::stoi(ScoresAround(result.transcript, "Overtime1_1 opened", "Player2").first));
			EXPECT_EQ(ScoresAround(result.transcript, "Overtime1_1 opened", "Player2").second, human);
		}

		// The halftime advice: five players drafted, each covering two areas or more, and
		// five cut, each thinly covered or with a MINUS defence.
		const std::vector<int> drafted = CardsOn(result.transcript, "drop Player1 ", "from draftPool");
		const std::vector<int> cut =
			CardsOn(result.transcript, "drop Player1 ", "on the draft-discard target");
		EXPECT_EQ(drafted.size(), 5U);
		for(int cardId : drafted)
			EXPECT_GE(SimLessonAdvice::AreasCovered(Cards(), cardId), 2) << cardId;
		EXPECT_EQ(cut.size(), 5U);
		for(int cardId : cut)
			EXPECT_TRUE(SimLessonAdvice::AreasCovered(Cards(), cardId) <= 1
						|| Cards().GetDefensivePlays(cardId).defensivePlaySubType
							   == DefensivePlay::DefensivePlaySubType::Minus)
				<< cardId;
	}
}

}  // namespace
}  // namespace gridiron
