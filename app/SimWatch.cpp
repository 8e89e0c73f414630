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

#include <algorithm>
#include <array>
#include <bit>
#include <string_view>
#include <utility>

namespace gridiron {

namespace {

// Turns what changes on the table into transcript events by comparing each look with the values
// kept from the last one. Observe drives it: it returns early when nothing it reads can have
// moved, and otherwise takes the log lines first, then phase, mover, piles, numbers, dialogs and
// sounds, which fixes the order of events within a frame. Piles and dialogs have their own stamps,
// so a look forced by something else does not search them again.
constexpr std::array<std::string_view, 18> kPhaseNames = {"Idle", "Player1ChooseAudible",
	"Player2ChooseAudible", "NormalPlay", "DefensiveAudible", "LastPlayOfHalf", "HalfOver", "GameOver",
	"OffensiveAudible", "Injury", "Overtime", "PregameDraftStage1", "PregameDraftStage2",
	"PregameDraftStage3", "PregameSoloDraft", "HalftimeDraft", "HalftimeDraftDiscard", "TakeKneeDiscards"};

// A debug line the transcript shows by how it begins: as the kind, then the line from shownFrom
// on, then the ending.
struct ShownLine {
	std::string_view prefix;
	std::string_view kind;
	std::size_t shownFrom;
	std::string_view ending;
	// Counted among the occurrences, as shown.
	bool counted;
};

constexpr std::string_view kLesson = "Tutorial.ShowScriptedAdvice() - displaying tutorial section ";
constexpr std::size_t kAfterController = std::string_view("GameControl.").size();
constexpr std::size_t kAfterCoach = std::string_view("AI.").size();

// The first matching prefix wins. With kAfterCoach at 3, "AI.ShouldTryFieldGoal() - x" is shown as
// "coach ShouldTryFieldGoal() - x", and a lesson line ending in 5 becomes "lesson 5 opened".
constexpr std::array<ShownLine, 7> kShownLines = {{
	// The lessons of the practice match, by their first step.
	{kLesson, "lesson ", kLesson.size(), " opened", false},
	// The coach's draft picks and discards (a solitaire deck's too), shown by their card.
	{"GameControl.AIDraftCard() - ", "coach ", kAfterController, "", false},
	{"GameControl.AIDiscardCard() - ", "coach ", kAfterController, "", false},
	{"GameControl.AIDiscardTakeKnee() - ", "coach ", kAfterController, "", false},
	// The coach's field-goal and penalty choices, counted and shown by their answer.
	{"AI.ShouldTryFieldGoal() - ", "coach ", kAfterCoach, "", true},
	{"AI.OffensivePenaltyChoice() - ", "coach ", kAfterCoach, "", true},
	{"AI.DefensivePenaltyChoice() - ", "coach ", kAfterCoach, "", true},
}};

// The first letters of the prefixes, which alone rule out most lines.
constexpr std::array<bool, 256> kFirstLetters = [] {
	// Built from the table at compile time, so a new entry there needs no change here; its prefix
	// must not be empty, since front() is read.
	std::array<bool, 256> letters{};
	for(const ShownLine &shown : kShownLines)
		letters[static_cast<unsigned char>(shown.prefix.front())] = true;
	return letters;
}();

const ShownLine *FindShownLine(std::string_view line)
{
	// The empty test must come first, because front() needs a character. The cast keeps bytes
	// above 127 from becoming negative indexes.
	if(line.empty() || !kFirstLetters[static_cast<unsigned char>(line.front())])
		return nullptr;
	for(const ShownLine &shown : kShownLines)
		if(line.starts_with(shown.prefix))
			return &shown;
	return nullptr;
}

// The phrases of the stand-ins' lines, found by a letter all of them have and few other lines.
constexpr std::array<std::string_view, 2> kStandInPhrases = {"not built yet", "not on the table yet"};
constexpr char kStandInLetter = 'b';
// IsStandIn only looks around this letter, so a phrase without it could not be found; such a
// phrase stops the build.
static_assert(std::ranges::all_of(kStandInPhrases,
	[](std::string_view phrase) { return phrase.find(kStandInLetter) != std::string_view::npos; }));

// Whether every slot of the deck is a child of its object, whose flag stamp then moves with
// theirs.
bool SlotsAreChildren(const Deck &deck)
{
	// A null slot or one under another parent gives false, and FindTop then makes ObservePile rely
	// on the engine's activity instead of the flag stamp. A deck without slots gives true.
	const engine::SceneObject &object = deck.GetObject();
	return std::all_of(
		deck.cards.begin(), deck.cards.end(), [&object](const engine::Ref<engine::SceneObject> &slot) {
			const engine::SceneObject *found = slot.Get();
			return found && found->GetParent() == &object;
		});
}

}  // namespace

SimWatch::SimWatch(GameControl &control, std::vector<const engine::SceneObject *> uiRoots,
	const engine::RecordingAudioBackend &audio, SimTranscript &transcript)
	: control(control)
	, audio(audio)
	, transcript(transcript)
{
	// Each root is dereferenced here, so none may be null. The parameter hides the member of the
	// same name, hence this->.
	for(const engine::SceneObject *root : uiRoots)
		this->uiRoots.emplace_back().shown = std::make_shared<SimShownDialogs>(*root);
}

std::shared_ptr<SimShownDialogs> SimWatch::ShownDialogsOf(const engine::SceneObject *root) const
{
	// Roots are matched by address, and the caller gets shared ownership of the same object that
	// ObserveDialogs reads.
	for(const Dialogs &dialogs : uiRoots)
		if(&dialogs.shown->Root() == root)
			return dialogs.shown;
	return nullptr;
}

void SimWatch::Observe(std::int64_t frame, const std::vector<std::string> &logLines, bool uncountedChange)
{
	const std::uint64_t activity = control.GetEngine().Activity();
	// The first look always goes through, so that starting values are written. Sounds are compared
	// by count, since soundsSeen is the index of the next event to read.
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
		if(const ShownLine *shown = FindShownLine(line))
		{
			std::string event = std::string(shown->kind).append(line, shown->shownFrom).append(shown->ending);
			if(shown->counted)
				++occurrences[event];
			transcript.Add(frame, event);
		}
	}

	// A new half within the same phase writes a phase line too, but only a new phase, or the first
	// look, adds to the occurrences.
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
	// Piles have no first-look rule: their seen values start as no card and count 0, so a pile
	// empty at the start writes nothing.
	ObservePile(frame, Players::Player1, source1, pile1);
	ObservePile(frame, Players::Player2, source2, pile2);
	ObserveNumber(frame, "position Player1", control.player1FieldPosition, position1);
	ObserveNumber(frame, "position Player2", control.player2FieldPosition, position2);
	ObserveNumber(frame, "score Player1", control.player1Score, score1);
	ObserveNumber(frame, "score Player2", control.player2Score, score2);

	for(Dialogs &dialogs : uiRoots)
		ObserveDialogs(frame, dialogs);

	const std::vector<engine::RecordingAudioBackend::Event> &events = audio.Events();
	// The index also moves past events that are not plays, so each recorded event is looked at
	// once.
	for(; soundsSeen < events.size(); ++soundsSeen)
		if(events[soundsSeen].kind == engine::RecordingAudioBackend::Event::Kind::Play)
			transcript.Add(frame, "sound " + events[soundsSeen].clip);
	first = false;
}

bool SimWatch::IsStandIn(std::string_view line)
{
	// Each 'b' is tried as the one inside each phrase: it sits at 4 in "not built yet" and at 13
	// in "not on the table yet", so the phrase would start that far back. The test at >= in keeps
	// the unsigned subtraction from wrapping.
	for(std::size_t at = line.find(kStandInLetter); at != std::string_view::npos;
		at = line.find(kStandInLetter, at + 1))
		for(const std::string_view phrase : kStandInPhrases)
			if(const std::size_t in = phrase.find(kStandInLetter);
				at >= in && line.substr(at - in).starts_with(phrase))
				return true;
	return false;
}

bool SimWatch::Shows(std::string_view line)
{
	return FindShownLine(line) || IsStandIn(line);
}

std::string SimWatch::PhaseName(GameControl::GameStates state)
{
	// The names are indexed by the enum's value, so their order must follow GameStates. A value
	// outside the table is written as its number.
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
	// The deck is looked up on the first call and whenever the controller points at another pile.
	// Otherwise a changed structure stamp means the slots' parents must be checked again, while a
	// later flag stamp or activity only calls for a new top card.
	if(pile != source.pile || !source.deck)
	{
		source.pile = pile;
		source.deck = &MatchTable::InPlay(control, player);
		FindTop(source, true);
	}
	else if(const engine::SceneObject &object = source.deck->GetObject();
			object.StructureStamp() != source.structure)
		FindTop(source, true);
	else if(source.slotsAreChildren ? object.FlagStamp() > source.foundAt
									: control.GetEngine().Activity() != source.foundAt)
		FindTop(source, false);
	// The id is read even when the top card was not searched again, so a kept card given another
	// id is still noticed. No top card counts as -1.
	const Pile now{source.top ? source.top->cardId : -1, source.deck->GetCardCount()};
	if(now == seen)
		return;
	WritePile(frame, player, now, seen);
	seen = now;
}

void SimWatch::FindTop(PileSource &source, bool slotsMayHaveMoved)
{
	// Only a possible move of slots renews the parent check and the structure stamp; foundAt is
	// renewed on every search.
	if(slotsMayHaveMoved)
	{
		source.slotsAreChildren = SlotsAreChildren(*source.deck);
		source.structure = source.deck->GetObject().StructureStamp();
	}
	source.top = source.deck->GetTopCard();
	source.foundAt = control.GetEngine().Activity();
}

void SimWatch::WritePile(std::int64_t frame, Players player, const Pile &now, const Pile &seen)
{
	// A growing count matters when the same id lands again: id 12 going from count 1 to 2 is
	// written. Going from 3 to 2 with the same top writes nothing, and a drop to 0 with no card on
	// top writes "pile cleared".
	if(now.topCardId > 0 && (now.topCardId != seen.topCardId || now.count > seen.count))
	{
		const std::string name =
			control.playerDictionary ? control.playerDictionary->GetCardName(now.topCardId) : "";
		transcript.Add(frame, "card " + control.GetTeamName(player) + " " + std::to_string(now.topCardId)
								  + " " + name + " (pile of " + std::to_string(now.count) + ")");
	}
	else if(now.count < seen.count && now.count == 0)
		transcript.Add(frame, "pile cleared " + PlayerName(player));
}

void SimWatch::ObserveDialogs(std::int64_t frame, Dialogs &dialogs)
{
	const std::vector<std::uint64_t> &now = dialogs.shown->Bits();
	if(dialogs.looked && dialogs.shown->Walks() == dialogs.walk)
		return;
	dialogs.looked = true;
	dialogs.walk = dialogs.shown->Walks();
	const engine::SceneObject &root = dialogs.shown->Root();
	std::vector<std::uint64_t> &seen = dialogs.seen;
	// Gives both vectors the same number of words for the comparison below; added words start as
	// hidden, so on the first look every shown child is reported.
	seen.resize(now.size(), 0);
	// The children shown or hidden since, in the root's order; a bit past the last child is one
	// of a child gone, of which nothing is told.
	const auto children = static_cast<std::size_t>(root.ChildCount());
	// XOR leaves the changed bits, and changed & (changed - 1) drops the lowest one each round.
	// With now 0110 and seen 0011, changed is 0101: child 0 closed, child 2 shown.
	for(std::size_t word = 0; word < now.size(); ++word)
		for(std::uint64_t changed = now[word] ^ seen[word]; changed != 0; changed &= changed - 1)
		{
			const auto bit = static_cast<std::size_t>(std::countr_zero(changed));
			// Bits come in rising order, so the rest of this word is past the last child as well.
			if(word * SimShownDialogs::kWordBits + bit >= children)
				break;
			const engine::SceneObject &dialog =
				root.GetChild(static_cast<int>(word * SimShownDialogs::kWordBits + bit));
			const bool shown = (now[word] >> bit & 1) != 0;
			if(shown)
				++occurrences[dialog.GetName()];
			transcript.Add(frame, std::string(shown ? "dialog shown " : "dialog closed ") + dialog.GetName());
		}
	// Stored only after the loop, which still needs the old bits.
	seen = now;
}

void SimWatch::WriteNumber(std::int64_t frame, std::string_view what, int now)
{
	transcript.Add(frame, std::string(what).append(" ").append(std::to_string(now)));
}

}  // namespace gridiron
