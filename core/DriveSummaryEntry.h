// DriveSummaryEntry.h
#pragma once

namespace gridiron {

// One drive of a team: its plays by type, the yards it gained and how it ended. The match
// controller keeps one list per team, the last entry being the drive in progress.
struct DriveSummaryEntry {
	enum class DriveResult {
		None = 0,
		FG = 1,
		MissedFG = 2,
		BlockedFG = 3,
		Touchdown = 4,
		TouchdownPlus2 = 5,
		TouchdownMissed2 = 6,
		Safety = 7,
		BigSafety = 8,
		Turnover = 9
	};

	// A drive just begun: every counter 0, result None.
	DriveSummaryEntry() = default;
	// A finished drive as the sample lists give it; maulPlayCnt stays 0.
	DriveSummaryEntry(int numPlays, int yards, int runPlayCnt, int passPlayCnt, DriveResult driveResult)
		: numPlays(numPlays)
		, yards(yards)
		, runPlayCnt(runPlayCnt)
		, passPlayCnt(passPlayCnt)
		, driveResult(driveResult)
	{}

	int numPlays = 0;
	int yards = 0;
	int runPlayCnt = 0;
	int passPlayCnt = 0;
	int maulPlayCnt = 0;
	DriveResult driveResult = DriveResult::None;

	friend bool operator==(const DriveSummaryEntry &, const DriveSummaryEntry &) = default;
};

}  // namespace gridiron
