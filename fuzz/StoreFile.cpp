// StoreFile.cpp
// Fuzzes the preference store's file format: any bytes parse without a fault, and what they
// parse to is written and read back exactly, undamaged.
#include "engine/FileStore.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	using engine::FileStore;
	const std::string_view bytes(reinterpret_cast<const char *>(data), size);
	const FileStore::ParseResult parsed = FileStore::Parse(bytes);
	const std::string written = FileStore::Serialise(parsed.entries);
	const FileStore::ParseResult reread = FileStore::Parse(written);
	if(reread.damaged || FileStore::Serialise(reread.entries) != written)
		std::abort();
	return 0;
}
