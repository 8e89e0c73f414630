// DriveSummaryRow.cpp
#include "table/DriveSummaryRow.h"

#include "engine/ComponentRegistry.h"
#include "engine/Text.h"
#include "table/PanelWrites.h"

namespace gridiron {

namespace {

// Turns one drive record into the texts of a table row. The numbers are written as they stand and
// the result goes through a fixed table of words. Each label is overwritten on every call, so a
// row can be filled again for another drive without being cleared first.
const engine::ComponentRegistry::Registration<DriveSummaryRow> kDriveSummaryRowType(
	"DriveSummaryRow", [](auto &type) {
		type.Field("driveNumberTxt", &DriveSummaryRow::driveNumberTxt)
			.Field("playCountTxt", &DriveSummaryRow::playCountTxt)
			.Field("yardsTxt", &DriveSummaryRow::yardsTxt)
			.Field("runPassPlayCountTxt", &DriveSummaryRow::runPassPlayCountTxt)
			.Field("resultTxt", &DriveSummaryRow::resultTxt);
	});

}  // namespace

void DriveSummaryRow::SetValues(int driveNumber, const DriveSummaryEntry &driveValues)
{
	SetText(driveNumberTxt, "#" + std::to_string(driveNumber));
	SetText(playCountTxt, std::to_string(driveValues.numPlays));
	SetText(yardsTxt, std::to_string(driveValues.yards));
	// Run, pass and maul counts in that order: 4, 3 and 1 read "4/3/1".
	SetText(runPassPlayCountTxt, std::to_string(driveValues.runPlayCnt) + "/"
									 + std::to_string(driveValues.passPlayCnt) + "/"
									 + std::to_string(driveValues.maulPlayCnt));
	SetText(resultTxt, GetDriveResultAsString(driveValues.driveResult));
}

std::string DriveSummaryRow::GetDriveResultAsString(DriveSummaryEntry::DriveResult driveResult)
{
	using Result = DriveSummaryEntry::DriveResult;
	// There is no default case, so a compiler can warn when a new result is added without a text.
	switch(driveResult)
	{
	// A drive with no recorded result still gets a word, so its cell is not blank.
	case Result::None:
		return "Stuff";
	case Result::FG:
		return "FG";
	case Result::MissedFG:
		return "Missed FG";
	case Result::BlockedFG:
		return "Blocked FG";
	case Result::Touchdown:
		return "Touchdown";
	case Result::TouchdownPlus2:
		return "Touchdown + 2 Pts";
	case Result::TouchdownMissed2:
		return "Touchdown + 2 Pt Miss";
	// Both kinds of safety read the same in the table.
	case Result::Safety:
	case Result::BigSafety:
		return "Safety";
	case Result::Turnover:
		return "Turnover";
	}
	return {};
}

std::unique_ptr<engine::Component> DriveSummaryRow::Clone() const
{
	return std::make_unique<DriveSummaryRow>(*this);
}

void DriveSummaryRow::RemapReferences(const engine::CloneMap &map)
{
	// Works from the fields registered above, so a new label has to be listed there for a cloned
	// row to point at its own copy.
	engine::ComponentRegistry::Global().RemapReferences(*this, map);
}

}  // namespace gridiron
