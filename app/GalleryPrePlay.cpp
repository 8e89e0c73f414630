// GalleryPrePlay.cpp
// The pre-play notices: the down-and-yards strip for San Francisco's 2nd & 30 with all three
// lines dropped (from about 2.5 s), and the banner for New England to move (fading in at 1.5 s,
// gone at 3.5 s).
#include "app/Gallery.h"

#include "app/GalleryFixture.h"
#include "core/GameControl.h"
#include "core/PlayerCard.h"
#include "core/PlayerCardDictionary.h"
#include "engine/Scene.h"
#include "engine/Wait.h"
#include "table/NextPlayNotify.h"
#include "table/NextPlayReadings.h"
#include "table/TeamToPlayNotify.h"

#include <vector>

namespace gridiron {

namespace {

// Builds one gallery piece from a loaded scene, a match controller and a driver component on the
// controller's object. The driver owns the piles, readings and card dictionary, while the
// controller and the two notices hold plain pointers into it. The build function wires everything
// first; the driver's Start then runs both notices as routines on the controller.
constexpr int kThreatCard = 1;

class GalleryReadings : public NextPlayReadings {
public:
	// Same id as the card ThreatCard() makes, so a lookup in the driver's dictionary finds it.
	int GetShownThreatCardId() const override { return kThreatCard; }
	// The same figure for either player and either flag value, so the picture does not depend on
	// match state.
	float GetFGChanceOfSuccess(GameControl::Players, bool) const override { return 62.5f; }
};

PlayerCard ThreatCard()
{
	PlayerCard card;
	card.cardId = kThreatCard;
	card.cardName = "Gallery Threat";
	OffensivePlay run{};
	run.offensivePlayType = PlayerCard::PlayType::Run;
	run.offensivePlayYardage = 6;
	OffensivePlay pass{};
	pass.offensivePlayType = PlayerCard::PlayType::Pass;
	pass.offensivePlayYardage = 14;
	card.offensivePlays = {run, pass};
	return card;
}

class PrePlayGalleryDriver : public engine::Component {
public:
	// The controller keeps the addresses of these four piles, so they must live as long as it uses
	// them.
	GalleryFixture::Pile team1{TeamInfo::Teams::SanFrancisco, 15};
	GalleryFixture::Pile team2{TeamInfo::Teams::NewEngland, 15};
	GalleryFixture::Pile inPlay1{TeamInfo::Teams::SanFrancisco, 2};
	GalleryFixture::Pile inPlay2{TeamInfo::Teams::NewEngland, 1};
	GalleryReadings readings;
	PlayerCardDictionary dictionary{std::vector<PlayerCard>{ThreatCard()}};
	// Start dereferences these pointers unchecked, so BuildPrePlay must fill them before it runs.
	NextPlayNotify *strip = nullptr;
	TeamToPlayNotify *banner = nullptr;
	GameControl *control = nullptr;

protected:
	void Start() override
	{
		control->StartRoutine(strip->ShowDialog(), "gallery.nextPlay");
		// Started without waiting for the strip, so the two notices overlap and the banner's delay
		// counts from Start.
		control->StartRoutine(Banner(), "gallery.teamToPlay");
	}

private:
	engine::Task<> Banner()
	{
		co_await engine::Seconds(1.5);
		co_await banner->ShowDialog();
	}
};

void BuildPrePlay(engine::Engine &engine, const std::filesystem::path &)
{
	engine::Scene &scene = GalleryFixture::LoadNow(engine, "dialogs/NextPlay");
	GameControl &control = GalleryFixture::AddControl(scene);
	auto &driver = control.GetObject().AddComponent<PrePlayGalleryDriver>();
	control.player1Deck = &driver.team1;
	control.player2Deck = &driver.team2;
	control.player1InPlay = &driver.inPlay1;
	control.player2InPlay = &driver.inPlay2;
	control.gameState = GameControl::GameStates::NormalPlay;
	// Player2 is New England, as its piles above show, and so the side the banner announces.
	control.activeTeam = GameControl::Players::Player2;
	control.player1FieldPosition = 30;
	control.player1PrevOffPlay = PlayerCard::PlayType::Run;
	auto &strip = GalleryFixture::Require<NextPlayNotify>(scene, "Canvas/NextPlayNotify");
	strip.gameControl = engine::Ref<GameControl>(control);
	strip.playerDictionary = &driver.dictionary;
	strip.readings = &driver.readings;
	auto &banner = GalleryFixture::Require<TeamToPlayNotify>(scene, "Canvas/TeamToPlayNotify");
	banner.gameControl = engine::Ref<GameControl>(control);
	driver.strip = &strip;
	driver.banner = &banner;
	driver.control = &control;
}

const Gallery::Registration kPrePlay("next-play",
	"the down-and-yards strip with its three lines dropped (about 2.5 s) and the team-to-play banner (1.5 s "
	"to 3.5 s)",
	BuildPrePlay);

}  // namespace

}  // namespace gridiron
