// CardFacePainter.cpp
#include "table/CardFacePainter.h"

#include "table/CardFaceShapes.h"
#include "table/CardFaceStyle.h"

#include <algorithm>
#include <string>
#include <vector>

namespace gridiron {

namespace {

using engine::Color;
using engine::TextAlign;
using Shapes = CardFaceShapes;

// The layout of a half in design units, from the card's top edge; the offence's half uses
// the same numbers below its half turn, shifted by half the card.
constexpr float kHalf = 360.f;
constexpr float kMargin = 20.f;
constexpr float kInnerWidth = 472.f;
constexpr float kHeaderTop = 20.f;
constexpr float kHeaderHeight = 96.f;
constexpr float kPanelTop = 124.f;
constexpr float kPanelHeight = 228.f;
constexpr float kTitleTop = 130.f;
constexpr float kSectorsTop = 172.f;
constexpr float kSectorsHeight = 66.f;
constexpr float kBoxLeft = 36.f;
constexpr float kBoxWidth = 440.f;
constexpr float kBoxTop = 240.f;
constexpr float kBoxHeight = 104.f;
constexpr float kIconHeight = 48.f;

// The sector strip: per sector, count pictures centred in its third of the panel.
template <class DrawOne>
void PaintSectors(
	Shapes &shapes, float top, const std::array<int, 3> &counts, float iconWidth, DrawOne drawOne)
{
	const float sectorWidth = kInnerWidth / 3.f;
	for(int sector = 0; sector < 3; ++sector)
	{
		float left = kMargin + sectorWidth * static_cast<float>(sector);
		if(sector > 0)
			shapes.Line(left, top + 8.f, left, top + kSectorsHeight - 8.f, 2.f, {255, 255, 255, 110});
		int count = std::max(0, counts[static_cast<std::size_t>(sector)]);
		if(count == 0)
			continue;
		// Pictures shrink to fit a sector when there are many.
		float step = std::min(iconWidth * 1.15f, (sectorWidth - 12.f) / static_cast<float>(count));
		float scale = std::min(1.f, step / (iconWidth * 1.15f));
		float first = left + 0.5f * sectorWidth - 0.5f * step * static_cast<float>(count - 1);
		for(int i = 0; i < count; ++i)
			drawOne(first + step * static_cast<float>(i), top + 0.5f * kSectorsHeight, scale);
	}
}

void PaintFrame(Shapes &shapes, Color frame)
{
	shapes.Rounded(0.f, 0.f, CardFacePainter::kWidth, CardFacePainter::kHeight, 36.f, frame);
	shapes.Rounded(
		12.f, 12.f, CardFacePainter::kWidth - 24.f, CardFacePainter::kHeight - 24.f, 26.f, Shapes::kCream);
}

// A header band in the team's frame colour, edged in its accent colour.
void PaintHeader(Shapes &shapes, float top, Color frame, Color accent)
{
	shapes.Rounded(kMargin, top, kInnerWidth, kHeaderHeight, 20.f, accent);
	shapes.Rounded(kMargin + 4.f, top + 4.f, kInnerWidth - 8.f, kHeaderHeight - 8.f, 16.f, frame);
}

void PaintDefence(Shapes &shapes, const PlayerCard &card, Color frame, Color accent, Color teamText)
{
	// The header: star, name and team.
	PaintHeader(shapes, kHeaderTop, frame, accent);
	if(card.star)
		shapes.Text(
			kMargin + 4.f, kHeaderTop + 6.f, 60.f, 84.f, "\u2605", Shapes::kBold, 60.f, Shapes::kGold);
	shapes.Text(84.f, kHeaderTop + 4.f, 344.f, 54.f, card.cardName, Shapes::kBold, 40.f, Shapes::kWhite);
	shapes.Text(
		84.f, kHeaderTop + 56.f, 344.f, 34.f, CardFaceStyle::TeamLine(card), Shapes::kBold, 24.f, teamText);

	// The panel in the colour of the defence's type, with its helmets and its action box.
	const DefensivePlay &play = card.defensivePlays;
	Color panel = CardFaceStyle::PlayTypeColor(play.defensivePlayType);
	shapes.Rounded(kMargin, kPanelTop, kInnerWidth, kPanelHeight, 20.f, panel);
	shapes.Text(kMargin + 12.f, kTitleTop, kInnerWidth - 24.f, 40.f,
		CardFaceStyle::DefenseTitle(play.defensivePlayType), Shapes::kBold, 30.f, Shapes::kWhite);
	PaintSectors(shapes, kSectorsTop, card.helmets, kIconHeight * 1.1f, [&](float x, float y, float scale) {
		shapes.Helmet(x, y, kIconHeight * scale, Shapes::kWhite, panel);
	});
	shapes.Rounded(kBoxLeft, kBoxTop, kBoxWidth, kBoxHeight, 16.f, Shapes::kWhite);
	CardFaceStyle::DefenseWords words = CardFaceStyle::DefenseText(play);
	if(words.detail.empty())
		shapes.Text(
			kBoxLeft + 8.f, kBoxTop, kBoxWidth - 16.f, kBoxHeight, words.main, Shapes::kBold, 46.f, panel);
	else
	{
		shapes.Text(
			kBoxLeft + 8.f, kBoxTop + 4.f, kBoxWidth - 16.f, 58.f, words.main, Shapes::kBold, 42.f, panel);
		shapes.Text(kBoxLeft + 8.f, kBoxTop + 62.f, kBoxWidth - 16.f, 36.f, words.detail, Shapes::kBold, 26.f,
			Shapes::kInk);
	}
}

// The share of a play's line that the line of its subtype takes below it.
constexpr float kSubtypeLine = 0.6f;

// One offensive play in its line of the action box: the play and its yards, and below it,
// in a smaller line, its subtype. Returns the height used.
float PaintPlay(Shapes &shapes, const OffensivePlay &play, float top, float lineHeight)
{
	Color color = CardFaceStyle::PlayTypeColor(play.offensivePlayType);
	const float left = kBoxLeft + 12.f;
	const float width = kBoxWidth - 24.f;
	float size = std::min(40.f, lineHeight * 0.72f);
	shapes.Text(left, top, width * 0.6f, lineHeight, CardFaceStyle::PlayWord(play), Shapes::kBold, size,
		color, TextAlign::Left);
	shapes.Text(left + width * 0.62f, top, width * 0.38f, lineHeight,
		CardFaceStyle::YardsWord(play.offensivePlayYardage), Shapes::kBold, size, color, TextAlign::Right);
	std::string subtype = CardFaceStyle::SubtypeWord(play);
	if(subtype.empty())
		return lineHeight;
	float subtypeHeight = lineHeight * kSubtypeLine;
	shapes.Text(left + 16.f, top + lineHeight, width - 16.f, subtypeHeight, subtype, Shapes::kBold,
		std::min(28.f, subtypeHeight * 0.8f), Shapes::kInk, TextAlign::Left);
	return lineHeight + subtypeHeight;
}

void PaintOffence(Shapes &shapes, const PlayerCard &card, Color frame, Color accent, Color teamText)
{
	shapes.BeginHalfTurn(0.f, kHalf, CardFacePainter::kWidth, kHalf);
	const float top = kHalf;

	// The header: name, marks and kicker rating.
	PaintHeader(shapes, top + kHeaderTop, frame, accent);
	shapes.Text(
		84.f, top + kHeaderTop + 4.f, 344.f, 50.f, card.cardName, Shapes::kBold, 34.f, Shapes::kWhite);
	const float markTop = top + kHeaderTop + 54.f;
	float markLeft = kMargin + 16.f;
	if(card.penalty)
	{
		shapes.Flag(markLeft, markTop + 2.f, 32.f);
		shapes.Text(markLeft + 30.f, markTop, 100.f, 36.f, "PENALTY", Shapes::kBold, 20.f,
			Shapes::kFlagYellow, TextAlign::Left);
		markLeft += 140.f;
	}
	if(card.injury)
	{
		shapes.InjuryMark(markLeft + 14.f, markTop + 18.f, 15.f);
		shapes.Text(markLeft + 36.f, markTop, 90.f, 36.f, "INJURY", Shapes::kBold, 20.f, Shapes::kWhite,
			TextAlign::Left);
	}
	shapes.Text(kMargin + kInnerWidth - 150.f, markTop, 136.f, 38.f,
		CardFaceStyle::KickerWord(card.fieldGoalAttemptNum), Shapes::kBold, 30.f, teamText, TextAlign::Right);

	// The panel in the colour of the plays, with the footballs and one line per play.
	Color panel = CardFaceStyle::OffenseColor(card);
	shapes.Rounded(kMargin, top + kPanelTop, kInnerWidth, kPanelHeight, 20.f, panel);
	std::vector<std::string> types;
	for(const OffensivePlay &play : card.offensivePlays)
	{
		std::string word = CardFaceStyle::PlayTypeWord(play.offensivePlayType);
		if(!word.empty() && std::find(types.begin(), types.end(), word) == types.end())
			types.push_back(word);
	}
	std::string title;
	for(const std::string &word : types)
		title += (title.empty() ? "" : " / ") + word;
	shapes.Text(kMargin + 12.f, top + kTitleTop, kInnerWidth - 24.f, 40.f,
		title.empty() ? "NO OFFENSE" : title + " OFFENSE", Shapes::kBold, 30.f, Shapes::kWhite);
	PaintSectors(
		shapes, top + kSectorsTop, card.footballs, kIconHeight * 1.25f, [&](float x, float y, float scale) {
			shapes.Football(x, y, kIconHeight * 1.25f * scale, Shapes::kWhite);
		});
	shapes.Rounded(kBoxLeft, top + kBoxTop, kBoxWidth, kBoxHeight, 16.f, Shapes::kWhite);
	// The box's height is shared out among the plays' lines and their subtypes' lines.
	float lines = 0.f;
	for(const OffensivePlay &play : card.offensivePlays)
		lines += CardFaceStyle::SubtypeWord(play).empty() ? 1.f : 1.f + kSubtypeLine;
	float lineTop = top + kBoxTop + 4.f;
	for(const OffensivePlay &play : card.offensivePlays)
		lineTop += PaintPlay(shapes, play, lineTop, (kBoxHeight - 8.f) / lines);
	shapes.EndHalfTurn();
}

}  // namespace

void CardFacePainter::PaintPlayerCard(engine::Painter &painter, const PlayerCard &card)
{
	Shapes shapes(painter);
	Color frame = CardFaceStyle::TeamFrameColor(card.teamId);
	Color accent = CardFaceStyle::TeamAccentColor(card.teamId);
	PaintFrame(shapes, frame);
	Color teamText = CardFaceStyle::TeamTextColor(card.teamId);
	PaintDefence(shapes, card, frame, accent, teamText);
	shapes.Fill(kMargin, kHalf - 3.f, kInnerWidth, 6.f, frame);
	PaintOffence(shapes, card, frame, accent, teamText);
}

void CardFacePainter::PaintActionCard(engine::Painter &painter, const ActionCard &card)
{
	constexpr Color kCharcoal{36, 38, 46, 255};
	Shapes shapes(painter);
	PaintFrame(shapes, kCharcoal);
	shapes.Rounded(kMargin, kHeaderTop, kInnerWidth, kHeaderHeight, 20.f, kCharcoal);
	shapes.Text(kMargin + 12.f, kHeaderTop, kInnerWidth - 24.f, kHeaderHeight,
		card.cardName.empty() ? "ACTION" : card.cardName, Shapes::kBold, 44.f, Shapes::kGold);

	// The bonus yards after a run and after a pass, side by side.
	const float boxWidth = (kInnerWidth - 12.f) / 2.f;
	const struct {
		const char *word;
		int yards;
		PlayerCard::PlayType type;
	} bonuses[] = {{"RUN", card.runYards, PlayerCard::PlayType::Run},
		{"PASS", card.passYards, PlayerCard::PlayType::Pass}};
	for(int i = 0; i < 2; ++i)
	{
		float left = kMargin + (boxWidth + 12.f) * static_cast<float>(i);
		shapes.Rounded(left, 124.f, boxWidth, 200.f, 20.f, CardFaceStyle::PlayTypeColor(bonuses[i].type));
		shapes.Text(
			left + 8.f, 132.f, boxWidth - 16.f, 44.f, bonuses[i].word, Shapes::kBold, 32.f, Shapes::kWhite);
		shapes.Text(left + 8.f, 180.f, boxWidth - 16.f, 130.f, CardFaceStyle::BonusWord(bonuses[i].yards),
			Shapes::kBold, 96.f, Shapes::kWhite);
	}

	std::string penalty = CardFaceStyle::PenaltyWord(card.penaltyType);
	if(!penalty.empty())
	{
		shapes.Rounded(kMargin, 336.f, kInnerWidth, 110.f, 20.f, Shapes::kFlagYellow);
		shapes.Line(kMargin + 40.f, 356.f, kMargin + 40.f, 426.f, 6.f, Shapes::kInk);
		shapes.Fill(kMargin + 42.f, 356.f, 48.f, 32.f, Shapes::kInk);
		shapes.Text(
			kMargin + 100.f, 336.f, kInnerWidth - 116.f, 110.f, penalty, Shapes::kBold, 36.f, Shapes::kInk);
	}
	if(card.injury)
	{
		shapes.Rounded(kMargin, 458.f, kInnerWidth, 100.f, 20.f, Shapes::kInjuryRed);
		shapes.InjuryMark(kMargin + 60.f, 508.f, 34.f);
		shapes.Text(kMargin + 100.f, 458.f, kInnerWidth - 116.f, 100.f, "INJURY", Shapes::kBold, 44.f,
			Shapes::kWhite);
	}

	// The field-goal check: the number a kick compares with its need.
	shapes.Rounded(kMargin, 570.f, kInnerWidth, 126.f, 20.f, kCharcoal);
	shapes.Text(kMargin + 24.f, 570.f, 260.f, 126.f, "FIELD GOAL", Shapes::kBold, 34.f, Shapes::kGold,
		TextAlign::Left);
	shapes.Ellipse(kMargin + kInnerWidth - 170.f, 580.f, 150.f, 106.f, Shapes::kWhite);
	shapes.Text(kMargin + kInnerWidth - 162.f, 580.f, 134.f, 106.f,
		CardFaceStyle::FieldGoalCheckWord(card.fgCheck), Shapes::kBold, 64.f,
		card.fgCheck == 0 ? Shapes::kInjuryRed : Shapes::kInk);
}

}  // namespace gridiron
