// SimWatch.cpp
#include "app/SimWatch.h"

#include "app/SimTranscript.h"
#include "core/Deck.h"
#include "core/DeckCard.h"
#include "core/PlayerCardDictionary.h"
#include "engine/Engine.h"
#include "engine/RecordingAudioBackend.h"
#include "engine/SceneObject.h"
#include "match/MatchTable.h"

#include <array>
#include <string_view>
#include <utility>

namespace gridiron {

namespace {

constexpr std::array<std::string_view, 18> kPhaseNames = {"Idle", "Player1ChooseAudible",
	"Player2ChooseAudible", "NormalPlay", "DefensiveAudible", "LastPlayOfHalf", "HalfOver", "GameOver",
	"OffensiveAudible", "Injury", "Overtime", "PregameDraftStage1", "PregameDraftStage2",
	"PregameDraftStage3", "PregameSoloDraft", "HalftimeDraft", "HalftimeDraftDiscard", "TakeKneeDiscards"};

}  // namespace

SimWatch::SimWatch(GameControl &control, std::vector<const engine::SceneObject *> uiRoots,
	const engine::RecordingAudioBackend &audio, SimTranscript &transcript)
	: control(control)
	, uiRoots(std::move(uiRoots))
	, audio(audio)
	, transcript(transcript)
{
	for(const engine::SceneObject *root : this->uiRoots)
		dialogsShown.emplace_back(static_cast<std::size_t>(root->ChildCount()), false);
}

void SimWatch::Observe(std::int64_t frame, const std::vector<std::string> &logLines, bool uncountedChange)
{
	const std::uint64_t activity = control.GetEngine().Activity();
	if(!first && activity == observedActivity && !uncountedChange && logLines.empty()
		&& audio.Events().size() == soundsSeen)
		return;
	observedActivity = activity;
	for(const std::string &line : logLines)
	{
		if(IsStandIn(line))
		{
			lastStandIn = line;
			transcript.Add(frame, "stand-in " + line);
		}
		// The lessons of the practice match, by their first step.
		constexpr std::string_view kLesson = "Tutorial.ShowScriptedAdvice() - displaying tutorial section ";
		if(line.rfind(kLesson, 0) == 0)
			transcript.Add(frame, "lesson " + line.substr(kLesson.size()) + " opened");
		// The coach's draft picks and discards (a solitaire deck's too), shown by their card.
		for(const char *choice : {"GameControl.AIDraftCard() - ", "GameControl.AIDiscardCard() - ",
				"GameControl.AIDiscardTakeKnee() - "})
			if(line.rfind(choice, 0) == 0)
				transcript.Add(frame, "coach " + line.substr(std::string_view("GameControl.").size()));
		// The coach's field-goal and penalty choices, counted and shown by their answer.
		for(const char *choice : {"AI.ShouldTryFieldGoal() - ", "AI.OffensivePenaltyChoice() - ",
				"AI.DefensivePenaltyChoice() - "})
			if(line.rfind(choice, 0) == 0)
			{
				++occurrences["coach " + line.substr(3)];
				transcript.Add(frame, "coach " + line.substr(3));
			}
	}

	if(first || control.gameState != phase || control.half != half)
	{
		if(first || control.gameState != phase)
			++occurrences["phase " + PhaseName(control.gameState)];
		phase = control.gameState;
		half = control.half;
		transcript.Add(frame, "phase " + PhaseName(phase) + " half " + std::to_string(half));
	}
	if(first || control.activeTeam != mover)
	{
		mover = control.activeTeam;
		transcript.Add(frame, "to move " + PlayerName(mover));
	}
	ObservePile(frame, Players::Player1, source1, pile1);
	ObservePile(frame, Players::Player2, source2, pile2);
	ObserveNumber(frame, "position Player1", control.player1FieldPosition, position1);
	ObserveNumber(frame, "position Player2", control.player2FieldPosition, position2);
	ObserveNumber(frame, "score Player1", control.player1Score, score1);
	ObserveNumber(frame, "score Player2", control.player2Score, score2);

	// The dialogs shown change only with the shown tree.
	const std::uint64_t version = control.GetEngine().TreeVersion();
	for(std::size_t r = 0; (first || version != treeVersion) && r < uiRoots.size(); ++r)
	{
		const engine::SceneObject &root = *uiRoots[r];
		std::vector<bool> &shown = dialogsShown[r];
		shown.resize(static_cast<std::size_t>(root.ChildCount()), false);
		for(int i = 0; i < root.ChildCount(); ++i)
		{
			const engine::SceneObject &dialog = root.GetChild(i);
			const bool now = dialog.IsActiveInHierarchy();
			if(now && !shown[static_cast<std::size_t>(i)])
				++occurrences[dialog.GetName()];
			if(now != shown[static_cast<std::size_t>(i)])
				transcript.Add(
					frame, std::string(now ? "dialog shown " : "dialog closed ") + dialog.GetName());
			shown[static_cast<std::size_t>(i)] = now;
		}
	}
	treeVersion = version;

	const std::vector<engine::RecordingAudioBackend::Event> &events = audio.Events();
	for(; soundsSeen < events.size(); ++soundsSeen)
		if(events[soundsSeen].kind == engine::RecordingAudioBackend::Event::Kind::Play)
			transcript.Add(frame, "sound " + events[soundsSeen].clip);
	first = false;
}

bool SimWatch::IsStandIn(const std::string &line)
{
	return line.find("not built yet") != std::string::npos
		   || line.find("not on the table yet") != std::string::npos;
}

std::string SimWatch::PhaseName(GameControl::GameStates state)
{
	const auto index = static_cast<std::size_t>(state);
	return index < kPhaseNames.size() ? std::string(kPhaseNames[index])
									  : std::to_string(static_cast<int>(state));
}

std::string SimWatch::PlayerName(Players player)
{
	return player == Players::Player1 ? "Player1" : "Player2";
}

void SimWatch::ObservePile(std::int64_t frame, Players player, PileSource &source, Pile &seen)
{
	const CardPile *pile = player == Players::Player1 ? control.player1InPlay : control.player2InPlay;
	const std::uint64_t activity = control.GetEngine().Activity();
	if(!source.deck || pile != source.pile)
	{
		source.deck = &MatchTable::InPlay(control, player);
		source.pile = pile;
		source.top = source.deck->GetTopCard();
		source.activity = activity;
	}
	else if(activity != source.activity)
	{
		source.top = source.deck->GetTopCard();
		source.activity = activity;
	}
	const Pile now{source.top ? source.top->cardId : -1, source.deck->GetCardCount()};
	if(now.topCardId > 0 && (now.topCardId != seen.topCardId || now.count > seen.count))
	{
		const std::string name =
			control.playerDictionary ? control.playerDictionary->GetCardName(now.topCardId) : "";
		transcript.Add(frame, "card " + control.GetTeamName(player) + " " + std::to_string(now.topCardId)
								  + " " + name + " (pile of " + std::to_string(now.count) + ")");
	}
	else if(now.count < seen.count && now.count == 0)
		transcript.Add(frame, "pile cleared " + PlayerName(player));
	seen = now;
}

void SimWatch::ObserveNumber(std::int64_t frame, std::string_view what, int now, int &seen)
{
	if(first || now != seen)
		transcript.Add(frame, std::string(what).append(" ").append(std::to_string(now)));
	seen = now;
}

}  // namespace gridiron
