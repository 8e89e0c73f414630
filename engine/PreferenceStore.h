// PreferenceStore.h
// The key-value store that holds every persistent setting and the saved game: integers and
// 32-bit reals under byte-string keys. Changes live in memory until Flush() hands the whole
// snapshot to the backend; a batch turns every flush inside it into one write at its end, so
// that a save made of many steps reaches storage whole or not at all.
//
// A key holds either an integer or a real. Reading it as the other kind gives the default,
// as reading a missing key does; HasKey() is true for either kind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class PreferenceStore {
public:
	using Value = std::variant<int, float>;
	// Ordered by bytes so that a snapshot always serialises the same way.
	using Entries = std::map<std::string, Value, std::less<>>;
	using Entry = std::pair<std::string_view, Value>;

	virtual ~PreferenceStore();
	PreferenceStore(const PreferenceStore &) = delete;
	PreferenceStore &operator=(const PreferenceStore &) = delete;

	// Reading. A missing key, or one that holds the other kind, gives the default.
	int GetInt(std::string_view key, int defaultValue = 0) const;
	float GetFloat(std::string_view key, float defaultValue = 0.f) const;
	bool HasKey(std::string_view key) const;
	// Every key, in byte order.
	std::vector<std::string> Keys() const;
	// The whole snapshot in memory, as a flush would write it.
	const Entries &Snapshot() const { return entries; }

	// Changing the snapshot in memory; nothing reaches storage until a flush.
	void SetInt(std::string_view key, int value);
	void SetFloat(std::string_view key, float value);
	void DeleteKey(std::string_view key);
	void DeleteAll();
	// The keys that start with the prefix become exactly the ones given, which must start
	// with it and come in byte order, each once (else std::invalid_argument, and nothing
	// changes); with an empty prefix, the whole store does. A family written again with
	// mostly the same keys and values costs one comparison a key instead of a deletion and an
	// insertion.
	void ReplacePrefixed(std::string_view prefix, std::span<const Entry> sorted);
	// The keys given go (a missing one is no fault), then the values are set: a writer that
	// knows which of its keys changed since it last wrote them, in one change.
	void Change(std::span<const std::string_view> deleted, std::span<const Entry> set);

	// Writing the whole snapshot to storage. Returns false, after one log line, when the
	// write failed; storage then still holds the last snapshot that was written. Inside a
	// batch the write is only noted and Flush() returns true: EndBatch() reports it.
	bool Flush();
	// Batches nest; a flush requested inside any of them is made once, when the outermost
	// one ends. EndBatch() returns that flush's result, or true when nothing was written.
	void BeginBatch();
	bool EndBatch();
	// Closes a batch without its write: the snapshot is put back to the one given (what it was
	// when the batch began), and once no batch is open a flush asked inside is forgotten.
	void AbandonBatch(Entries before);
	bool InBatch() const { return batchDepth > 0; }
	// True for a backend that can never write (a data folder that cannot be written): its
	// flushes fail, having said so once, and nobody need report them again.
	virtual bool IsReadOnly() const { return false; }
	// How many snapshots the backend has written successfully.
	std::uint64_t WriteCount() const { return writeCount; }
	// A mark of the snapshot in memory: it changes with every change of the snapshot (a value
	// set anew, a key added or deleted, a replace or batch abandoned that changed anything), and
	// no two snapshots of any stores in the process share one. A writer that remembers the mark
	// after its own write knows, finding it again, that the store holds just what it wrote.
	std::uint64_t Stamp() const { return stamp; }

protected:
	PreferenceStore();
	explicit PreferenceStore(Entries entries);

	// The backend's write of one whole snapshot; false after logging the failure.
	virtual bool WriteSnapshot(const Entries &snapshot) = 0;

private:
	bool Write();
	void Set(std::string_view key, Value value);
	// Inserts a key not yet stored before hint, in a spare node where there is one.
	Entries::iterator Insert(Entries::const_iterator hint, std::string_view key, Value value);
	Entries::iterator FamilyEnd(std::string_view prefix);
	void Changed();

	// A difference a replace found between the family and the list given.
	struct ReplaceStep {
		enum class Kind { Drop, Set, Insert } kind;
		Entries::iterator at;  // the stored key, or the one to insert before
		std::size_t given;     // of the list, for Set and Insert
	};

private:
	Entries entries;
	Entries::iterator lastSet;                   // the entry set last, or end()
	std::vector<Entries::node_type> spareNodes;  // of deleted keys, for the next keys set
	std::vector<ReplaceStep> replaceSteps;       // of the last replace, kept for their room
	int batchDepth = 0;
	bool flushDeferred = false;
	std::uint64_t writeCount = 0;
	std::uint64_t stamp;
};

}  // namespace engine
