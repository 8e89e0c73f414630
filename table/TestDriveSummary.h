// TestDriveSummary.h
#pragma once

#include "core/DriveSummaryEntry.h"
#include "engine/Component.h"
#include "engine/Ref.h"

#include <memory>
#include <vector>

namespace gridiron {

class DriveSummaryNotify;

// A developer screen: five buttons that open the drive summary for Player1 with the first
// one, two, four, six or all eight drives of a fixed sample, drawn while the developer flag is
// on and the component's object is shown.
class TestDriveSummary : public engine::Component {
public:
	// The sample drives, in order.
	static std::vector<DriveSummaryEntry> SampleDrives();

	std::unique_ptr<Component> Clone() const override;

	engine::Ref<DriveSummaryNotify> driveSummaryNotify;

protected:
	void Update(float dt) override;
	double NextUpdateDue() const override;
	bool IdleAfterChange() const override;
};

}  // namespace gridiron
