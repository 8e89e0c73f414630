// GameLog.h
#pragma once

#include <string>

namespace gridiron {

// The match log: every text the match code addresses to it is dropped, and no file is ever
// written; the file name is kept only as the object has always carried it.
class GameLog {
public:
	void Write(const std::string &strToWrite);
	void OpenLogFile(bool startOfGame);
	void CloseLogFile();

	std::string fileName = "QZ7140Log.txt";
};

}  // namespace gridiron
