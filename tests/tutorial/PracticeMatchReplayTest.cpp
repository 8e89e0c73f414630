// PracticeMatchReplayTest.cpp
// The practice match replayed headless, as the start screen's tutorial button launches it, the
// player following the lesson plan and pressing Next through every lesson: the first half
// plays its designed plays in order (each preview's offence and defence cards, the human's
// two offensive audibles, the computer's audible at its last drive and its scripted
// defensive audible), its scores come in the designed order to the halftime lead of 13-10
// that the lessons speak of, and its lessons open in the order of the schedule. Played to its
// end, the practice match leaves the stored keys as it found them: it neither saves nor
// erases a game or a season.
#include "app/SimMatch.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace gridiron {
namespace {

SimMatch::Settings PracticeMatch(SimOptions::Until until)
{
	SimMatch::Settings settings;
	settings.tutorial = true;
	settings.until = until;
	settings.transcript = true;
	settings.contentRoot = GRIDIRON_SOURCE_DIR "/content";
	return settings;
}

// What follows the prefix on each transcript line that holds it.
std::vector<std::string> Lines(const std::vector<std::string> &transcript, const std::string &prefix)
{
	std::vector<std::string> found;
	for(const std::string &line : transcript)
	{
		const std::size_t at = line.find(prefix);
		if(at != std::string::npos)
			found.push_back(line.substr(at + prefix.size()));
	}
	return found;
}

// "A against B" of each preview the player answered, the offence's card first.
std::vector<std::pair<int, int>> Previews(const std::vector<std::string> &transcript)
{
	std::vector<std::pair<int, int>> previews;
	for(const std::string &line : transcript)
	{
		for(const char *prefix : {" play ", "audible against "})
		{
			const std::size_t at = line.find(prefix);
			if(at == std::string::npos)
				continue;
			int offence = 0;
			int defence = 0;
			if(std::sscanf(line.c_str() + at + std::char_traits<char>::length(prefix), "%d against %d",
				   &offence, &defence)
				== 2)
				previews.emplace_back(offence, defence);
			break;
		}
	}
	return previews;
}

TEST(PracticeMatchReplayTest, TheFirstHalfPlaysAsDesignedToAThreePointLead)
{
	const SimMatch::Result result = SimMatch::Play(PracticeMatch(SimOptions::Until::Halftime));
	ASSERT_TRUE(result.passed) << result.reason;

	// T2 to T21: the script of both sides, the human's audibles (deck cards 4 and 3), the
	// computer's audible of card 9, its defensive audible of card 8 and the human's last play
	// of card 2.
	const std::vector<std::pair<int, int>> designed = {{27, 39}, {39, 5}, {5, 34}, {34, 25}, {25, 37},
		{37, 22}, {22, 31}, {4, 31}, {31, 24}, {24, 32}, {32, 21}, {21, 35}, {35, 28}, {28, 36}, {36, 29},
		{29, 33}, {3, 33}, {33, 1}, {9, 1}, {1, 38}, {38, 23}, {23, 8}, {8, 2}};
	EXPECT_EQ(Previews(result.transcript), designed);

	// The field goal after the first audible, the touchdown and single point of the second,
	// the computer's kick, the kick of the human's empty hand, the computer's last touchdown.
	const std::vector<std::string> scores = {"Player1 0", "Player2 0", "Player1 3", "Player1 9", "Player1 10",
		"Player2 3", "Player1 13", "Player2 9", "Player2 10"};
	EXPECT_EQ(Lines(result.transcript, "score "), scores);
	EXPECT_EQ(result.player1Score, 13);
	EXPECT_EQ(result.player2Score, 10);

	const std::vector<std::string> lessons = {"Section1_1", "Section2_1", "Section3_1", "Section4_1",
		"Section5_1", "Section6_1", "Section7_1", "Section9_1", "Section10_1", "Section12_1", "Section14_1",
		"Section15_1", "Section17_1", "Section18_1", "Section19_1", "Section20_1", "Section21_1",
		"Section21B_1", "Section22_1", "Section23_1", "Section24_1", "Section24B_1", "Section25_1",
		"Section26_1", "Section27_1", "Section28_1", "SectionTwoPtConv_1", "Section29_1", "Section30_1",
		"Section30B_1", "Section31_1", "Section32_1", "Section33_1", "HelmetDefense_1", "Section34_1"};
	std::vector<std::string> opened;
	for(std::string &line : Lines(result.transcript, "lesson "))
		if(line.ends_with(" opened"))
			opened.push_back(line.substr(0, line.size() - std::string(" opened").size()));
	EXPECT_EQ(opened, lessons);
}

TEST(PracticeMatchReplayTest, APracticeMatchLeavesTheStoreAsItFoundIt)
{
	SimMatch::Settings settings = PracticeMatch(SimOptions::Until::End);
	// A saved game and a season in progress, left from before.
	settings.stored = {
		{"gameState", 5}, {"half", 2}, {"player1Score", 14}, {"seasonWeek", 3}, {"seasonTeamCount", 4}};
	int saves = 0;
	settings.onSave = [&saves](const auto &, const std::string &) { ++saves; };
	const SimMatch::Result result = SimMatch::Play(settings);
	ASSERT_TRUE(result.passed) << result.reason;
	EXPECT_EQ(saves, 0);
	EXPECT_EQ(result.storeAtEnd, result.storeAtStart);
}

}  // namespace
}  // namespace gridiron
