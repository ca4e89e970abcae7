#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace zor2::xml {

// How a parsed document is kept in memory: the blocks of its elements (below)
// in chunks that never move, and the elements in one array (document.h). The
// text itself is not kept: the reader parses it window by window.

// Bytes past the zero byte that ends a text which a scan may read, so that it
// can test several bytes at a time.
inline constexpr size_t kScanPadding = 16;

// A document's bytes, followed by one zero byte that every scan of the reader
// uses as end sentinel, by spare capacity, and by kScanPadding bytes.
struct TextBuffer {
  std::unique_ptr<char[]> bytes;  // capacity + kScanPadding bytes, bytes[size] == 0
  size_t size = 0;
  size_t capacity = 0;

  // A buffer for `size` bytes (contents undefined) with the sentinel in place
  // and `spare` more bytes of capacity. Pages of a large buffer that are never
  // written cost no memory.
  static TextBuffer Allocate(size_t size, size_t spare = 0);
  char* data() const { return bytes.get(); }
};

// Pages of memory for the large stores of a document, mapped whole. From
// 2 MiB on they are asked for as huge pages: where every page fault is costly
// (as in some virtual machines), filling a store page by page would cost more
// than parsing what it holds. Pages never written cost nothing; pages given
// back are kept for the next document, within a bound, and cost no new
// faults then.
class MappedPages {
 public:
  MappedPages() = default;
  // At least `size` bytes, of undefined contents. Throws std::bad_alloc when
  // there is no memory for it.
  explicit MappedPages(size_t size);
  MappedPages(MappedPages&& other) noexcept { *this = std::move(other); }
  MappedPages& operator=(MappedPages&& other) noexcept;
  ~MappedPages();

  char* data() const { return data_; }
  size_t size() const { return size_; }
  // Grows to at least `size` bytes, keeping the contents; the pages may move.
  // Throws std::bad_alloc when there is no memory for it.
  void Grow(size_t size);

 private:
  void Release();

  char* data_ = nullptr;
  size_t size_ = 0;
};

// The names of elements and attributes, each kept once for the whole process
// under a number of one byte, so that a block (below) holds that byte in place
// of the name: documents use few names, over and over. Short names only, and
// only as many as numbers go; any other name stays in the blocks that use it.
//
// Thread safety: Intern may be called from any thread. A number is only ever
// read (Name) by a thread that got it from Intern or from a block handed over
// to it, and its entry never changes once it is given out.
class NameTable {
 public:
  // Numbers go from 1 to kLastNumber.
  static constexpr unsigned char kLastNumber = 0xFD;
  static constexpr size_t kLongestName = 16;

  // The number of `name`, given it if it has none yet; 0 when it has none and
  // gets none (then never one). A name's number never changes.
  static unsigned char Intern(std::string_view name);
  // The name of `number`, zero-terminated.
  // REQUIRES: `number` came from Intern.
  static std::string_view Name(unsigned char number) {
    return std::string_view(names_[number], lengths_[number]);
  }

 private:
  static inline const char* names_[256] = {};
  static inline unsigned char lengths_[256] = {};
};

// The block of a parsed element, once its start tag has been read:
//   tag-name { attribute-name value \0 } kBlockEnd
// where a name is its number in the NameTable, or kInlineName followed by the
// name, zero-terminated. A document holds little more than its start tags,
// and less than their text.
constexpr unsigned char kInlineName = 0xFE;
constexpr unsigned char kBlockEnd = 0xFF;

// Reads the name at `p` in a block into `name` and returns what follows it.
inline const char* ReadBlockName(const char* p, std::string_view* name) {
  const unsigned char number = static_cast<unsigned char>(*p);
  if (number != kInlineName) {
    *name = NameTable::Name(number);
    return p + 1;
  }
  *name = std::string_view(p + 1);
  return p + 2 + name->size();
}

// The blocks of a document, written one after the other, a piece at a time,
// into chunks that never move, so that elements can point to them.
class BlockStore {
 public:
  // `size_hint`: about how many bytes the blocks will take (the size of the
  // document's text is a good one: its blocks are shorter).
  explicit BlockStore(size_t size_hint = 0) : size_hint_(size_hint) {}
  BlockStore(const BlockStore&) = delete;
  BlockStore& operator=(const BlockStore&) = delete;

  // Begins a block at the next free byte.
  void Begin() { block_ = next_; }
  // Appends `size` bytes to the current block; when they do not fit in the
  // chunk in use, the block moves to a new one first. Throws std::bad_alloc
  // when there is no memory for it.
  void Append(const char* bytes, size_t size) {
    if (size > static_cast<size_t>(end_ - next_)) MoveToNewChunk(size);
    std::memcpy(next_, bytes, size);
    next_ += size;
  }
  void Append(std::string_view text) { Append(text.data(), text.size()); }
  // Appends `text` and a zero byte.
  void AppendString(std::string_view text) {
    if (text.size() >= static_cast<size_t>(end_ - next_)) MoveToNewChunk(text.size() + 1);
    std::memcpy(next_, text.data(), text.size());
    next_[text.size()] = '\0';
    next_ += text.size() + 1;
  }
  void Append(char byte) { Append(&byte, 1); }
  // Where the current block begins and how long it is so far.
  char* block() const { return block_; }
  size_t block_size() const { return next_ - block_; }

 private:
  void MoveToNewChunk(size_t needed);

  size_t size_hint_;
  std::vector<MappedPages> mapped_;                 // large chunks
  std::vector<std::unique_ptr<char[]>> allocated_;  // small ones
  char* block_ = nullptr;
  char* next_ = nullptr;
  char* end_ = nullptr;
};

// Walks the attributes of a block in order.
class BlockAttributes {
 public:
  explicit BlockAttributes(const char* block) {
    std::string_view tag;
    p_ = ReadBlockName(block, &tag);
  }
  // Moves to the next attribute and sets its name and value; false at the end.
  bool Next(std::string_view& name, std::string_view& value) {
    if (static_cast<unsigned char>(*p_) == kBlockEnd) return false;
    name_at_ = p_;
    value = std::string_view(ReadBlockName(p_, &name));
    p_ = value.data() + value.size() + 1;
    return true;
  }
  // The bytes that name the attribute walked last, as the block holds them.
  std::string_view block_name() const { return std::string_view(name_at_, value_at() - name_at_); }
  // Where the walk stands: after the last attribute, the block's end.
  const char* position() const { return p_; }

 private:
  const char* value_at() const {
    std::string_view name;
    return ReadBlockName(name_at_, &name);
  }

  const char* p_;
  const char* name_at_ = nullptr;
};

// The value of attribute `name` in a block, or null. Compares while it walks,
// so that a mismatch costs one character.
inline const char* FindBlockValue(const char* block, const char* name) {
  std::string_view tag;
  const char* p = ReadBlockName(block, &tag);
  while (static_cast<unsigned char>(*p) != kBlockEnd) {
    std::string_view attribute;
    p = ReadBlockName(p, &attribute);
    const char* a = attribute.data();  // zero-terminated
    const char* n = name;
    while (*a == *n && *n != '\0') {
      ++a;
      ++n;
    }
    if (*a == *n) return p;
    p += std::strlen(p) + 1;  // past the value
  }
  return nullptr;
}

}  // namespace zor2::xml
