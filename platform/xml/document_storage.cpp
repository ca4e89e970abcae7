#include "platform/xml/document_storage.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <mutex>
#include <new>
#include <string>
#include <tuple>
#include <utility>

namespace zor2::xml {
namespace {

// The size of a huge page where there are (x86-64, and arm64 with 4 KiB
// pages); elsewhere the advice to use them is merely not followed.
constexpr size_t kHugePage = size_t{2} << 20;

// A chunk of blocks after the first one: large enough to cost few mappings,
// small enough to add little to a document that overflows its first.
constexpr size_t kChunkSize = kHugePage;

// Chunks from this size on are mapped pages rather than allocations, so that
// the page cache (below) serves them.
constexpr size_t kMappedFrom = size_t{64} << 10;

size_t RoundUp(size_t size, size_t unit) {
  return (size + unit - 1) / unit * unit;
}

size_t PageSize() {
  static const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
  return page;
}

// Huge pages are only ever used for whole, aligned stretches: a region of
// half a huge page or more is made whole ones and aligned.
size_t MappedSize(size_t size) {
  return size >= kHugePage / 2 ? RoundUp(size, kHugePage)
                               : RoundUp(std::max<size_t>(size, 1), PageSize());
}

void AdviseHugePages(void* pages, size_t size) {
  if (size >= kHugePage) ::madvise(pages, size, MADV_HUGEPAGE);  // a mere hint: failure is fine
}

// Mapped regions given back by documents, kept for the next ones: the
// documents of a directory are read one after the other, and their pages,
// used again, cost no page faults. It keeps regions of a few documents' size,
// and at most kCacheBytes of them, so that it never holds much more than the
// documents read at once.
//
// Thread safety: all calls may come from any thread.
class PageCache {
 public:
  static PageCache& Instance() {
    static PageCache* const cache = new PageCache;  // never destroyed: used until exit
    return *cache;
  }

  // A region of at least `size` bytes and at most twice as many, or null.
  std::pair<char*, size_t> Take(size_t size) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto best = regions_.end();
    for (auto r = regions_.begin(); r != regions_.end(); ++r) {
      if (r->second >= size && r->second <= 2 * size &&
          (best == regions_.end() || r->second < best->second)) {
        best = r;
      }
    }
    if (best == regions_.end()) return {nullptr, 0};
    const std::pair<char*, size_t> region = *best;
    regions_.erase(best);
    bytes_ -= region.second;
    return region;
  }

  // Keeps the region, or returns false when it is too large or the cache full.
  bool Keep(char* data, size_t size) {
    if (size > kLargestRegion) return false;
    std::lock_guard<std::mutex> lock(mutex_);
    if (bytes_ + size > kCacheBytes) return false;
    regions_.emplace_back(data, size);
    bytes_ += size;
    return true;
  }

 private:
  static constexpr size_t kLargestRegion = size_t{8} << 20;
  static constexpr size_t kCacheBytes = size_t{16} << 20;

  std::mutex mutex_;
  std::vector<std::pair<char*, size_t>> regions_;
  size_t bytes_ = 0;
};

}  // namespace

unsigned char NameTable::Intern(std::string_view name) {
  if (name.empty() || name.size() > kLongestName) return 0;
  static std::mutex mutex;
  static std::deque<std::string> kept;  // a deque never moves what it holds
  std::lock_guard<std::mutex> lock(mutex);
  for (size_t number = 1; number <= kept.size(); ++number) {
    if (Name(static_cast<unsigned char>(number)) == name) return static_cast<unsigned char>(number);
  }
  if (kept.size() == kLastNumber) return 0;
  kept.emplace_back(name);
  const auto number = static_cast<unsigned char>(kept.size());
  names_[number] = kept.back().c_str();
  lengths_[number] = static_cast<unsigned char>(name.size());
  return number;
}

TextBuffer TextBuffer::Allocate(size_t size, size_t spare) {
  TextBuffer text;
  text.capacity = size + 1 + spare;
  text.bytes = std::make_unique_for_overwrite<char[]>(text.capacity + kScanPadding);
  // Scans read the padding but never act on it; it is defined all the same.
  std::memset(text.bytes.get() + text.capacity, 0, kScanPadding);
  text.size = size;
  text.bytes[size] = '\0';
  return text;
}

MappedPages::MappedPages(size_t size) {
  const size_t mapped = MappedSize(size);
  std::tie(data_, size_) = PageCache::Instance().Take(mapped);
  if (data_ != nullptr) return;
  // Aligned to a huge page: mapped with one to spare, whose ends are unmapped.
  const size_t extra = mapped >= kHugePage ? kHugePage : 0;
  void* pages =
      ::mmap(nullptr, mapped + extra, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pages == MAP_FAILED) throw std::bad_alloc();
  char* start = static_cast<char*>(pages);
  if (extra > 0) {
    char* aligned = reinterpret_cast<char*>(RoundUp(reinterpret_cast<uintptr_t>(start), kHugePage));
    if (aligned > start) ::munmap(start, aligned - start);
    if (aligned < start + extra) ::munmap(aligned + mapped, start + extra - aligned);
    start = aligned;
  }
  AdviseHugePages(start, mapped);
  data_ = start;
  size_ = mapped;
}

MappedPages& MappedPages::operator=(MappedPages&& other) noexcept {
  if (this != &other) {
    Release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

MappedPages::~MappedPages() {
  Release();
}

void MappedPages::Release() {
  if (data_ != nullptr && !PageCache::Instance().Keep(data_, size_)) ::munmap(data_, size_);
  data_ = nullptr;
  size_ = 0;
}

void MappedPages::Grow(size_t size) {
  if (data_ == nullptr) {
    *this = MappedPages(size);
    return;
  }
  const size_t mapped = MappedSize(size);
  if (mapped <= size_) return;
  void* grown = ::mremap(data_, size_, mapped, MREMAP_MAYMOVE);
  if (grown == MAP_FAILED) throw std::bad_alloc();
  AdviseHugePages(grown, mapped);
  data_ = static_cast<char*>(grown);
  size_ = mapped;
}

void BlockStore::MoveToNewChunk(size_t needed) {
  // The first chunk is sized for the whole document; later ones are for
  // blocks that values made longer than their text.
  const bool first = mapped_.empty() && allocated_.empty();
  const size_t kept = next_ - block_;
  const size_t wanted = first ? size_hint_ + 64 : kChunkSize;
  const size_t size = std::max(wanted, kept + needed);
  char* chunk;
  if (size >= kMappedFrom) {
    mapped_.emplace_back(size);
    chunk = mapped_.back().data();
    end_ = chunk + mapped_.back().size();
  } else {
    allocated_.push_back(std::make_unique_for_overwrite<char[]>(size));
    chunk = allocated_.back().get();
    end_ = chunk + size;
  }
  if (kept > 0) std::memcpy(chunk, block_, kept);
  block_ = chunk;
  next_ = chunk + kept;
}

}  // namespace zor2::xml
