// DriveSummaryRow.h
#pragma once

#include "core/DriveSummaryEntry.h"
#include "engine/Component.h"
#include "engine/Ref.h"

#include <memory>
#include <string>

namespace engine {
class Text;
}  // namespace engine

namespace gridiron {

// One row of the drive summary: the drive's number, plays, yards, run/pass/maul counts and
// how it ended. The row's template is copied once per drive.
class DriveSummaryRow : public engine::Component {
public:
	// Filling the row from a record; drive numbers count from 1.
	void SetValues(int driveNumber, const DriveSummaryEntry &driveValues);
	// The result text; empty for a value outside the enumeration.
	static std::string GetDriveResultAsString(DriveSummaryEntry::DriveResult driveResult);

	std::unique_ptr<engine::Component> Clone() const override;
	void RemapReferences(const engine::CloneMap &map) override;

	engine::Ref<engine::Text> driveNumberTxt;
	engine::Ref<engine::Text> playCountTxt;
	engine::Ref<engine::Text> yardsTxt;
	engine::Ref<engine::Text> runPassPlayCountTxt;
	engine::Ref<engine::Text> resultTxt;
};

}  // namespace gridiron
