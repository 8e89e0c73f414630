// CardContent.cpp
// Fuzzes the card content: the player cards' document, a zero byte, the action cards'. Any
// text reads to content or to faults, never to a crash; and content that reads without a
// fault, every integer then within its range, goes through the checker, the summary and the
// play rule's arithmetic for every pair of its cards without an overflow.
#include "core/CardContentChecker.h"
#include "core/CardContentLoader.h"
#include "core/PlayRule.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using gridiron::PlayRule;

// The play rule's pure parts for one offence against one defence, at the field's positions.
void PlayEveryPlay(const gridiron::PlayerCard &offence, const gridiron::PlayerCard &defence)
{
	for(const gridiron::OffensivePlay &play : offence.offensivePlays)
	{
		PlayRule::IsFullMatch(offence.footballs, defence.helmets, play.playDirection);
		PlayRule::HelmetDefenseYardage(
			defence.helmets, play.playDirection, play.offensivePlayYardage + play.extraYards);
		PlayRule::PlayMismatch(play.offensivePlayType, defence.defensivePlays.defensivePlayType);
		for(int position = 0; position <= 54; position += 9)
			PlayRule::IsPassTooLong(play, position);
	}
	PlayRule::AnyMatch(offence.footballs, defence.helmets);
	PlayRule::AllMatch(offence.footballs, defence.helmets);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	const std::string_view input(reinterpret_cast<const char *>(data), size);
	const std::size_t split = input.find('\0');
	const std::string_view players = input.substr(0, split);
	const std::string_view actions =
		split == std::string_view::npos ? std::string_view() : input.substr(split + 1);
	const gridiron::CardContent content = gridiron::CardContentLoader::Parse(players, actions);
	if(!content.loadErrors.empty())
		return 0;
	gridiron::CardContentChecker::Check(content);
	gridiron::CardContentChecker::Summary(content);
	for(const gridiron::PlayerCard &offence : content.playerCards)
		for(const gridiron::PlayerCard &defence : content.playerCards)
			PlayEveryPlay(offence, defence);
	return 0;
}
