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

// The attribute block of a parsed element, once its start tag has been read:
//   tag \0 { name \0 value \0 } ">"
// so that a document holds little more than its start tags.
constexpr char kBlockEnd = '>';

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
  explicit BlockAttributes(const char* block) : p_(block + std::strlen(block) + 1) {}
  // Moves to the next attribute and sets its name and value; false at the end.
  bool Next(const char*& name, const char*& value) {
    if (*p_ == kBlockEnd) return false;
    name = p_;
    value = p_ + std::strlen(p_) + 1;
    p_ = value + std::strlen(value) + 1;
    return true;
  }
  // The same, with the lengths of name and value, which the walk measures
  // anyway.
  bool Next(std::string_view& name, std::string_view& value) {
    if (*p_ == kBlockEnd) return false;
    name = std::string_view(p_);
    value = std::string_view(p_ + name.size() + 1);
    p_ = value.data() + value.size() + 1;
    return true;
  }
  // Where the walk stands: after the last attribute, the block's end.
  const char* position() const { return p_; }

 private:
  const char* p_;
};

// The value of attribute `name` in a block, or null. Compares while it walks,
// so that a mismatch costs one character.
inline const char* FindBlockValue(const char* block, const char* name) {
  const char* p = block + std::strlen(block) + 1;
  while (*p != kBlockEnd) {
    const char* n = name;
    while (*p == *n && *n != '\0') {
      ++p;
      ++n;
    }
    const bool found = *n == '\0' && *p == '\0';
    p += std::strlen(p) + 1;  // past the rest of the name
    if (found) return p;
    p += std::strlen(p) + 1;  // past the value
  }
  return nullptr;
}

}  // namespace zor2::xml
