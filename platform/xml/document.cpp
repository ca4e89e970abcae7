#include "platform/xml/document.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

namespace zor2::xml {

static_assert(sizeof(void*) != 8 || sizeof(Element) == 12);
static_assert(std::is_trivially_destructible_v<Element>, "elements are unmapped, not destroyed");

void ElementStore::Grow() {
  // The first room is guessed from the text (a hundred bytes or more an
  // element), then doubled; the links are distances, so moving the pages
  // moves nothing else.
  const size_t guess = std::max<size_t>(size_hint_ / 96, 4096 / sizeof(Element));
  const size_t wanted = capacity_ == 0 ? guess : 2 * capacity_;
  if (wanted > (size_t{1} << 31)) throw std::bad_alloc();
  pages_.Grow(wanted * sizeof(Element));
  capacity_ = std::min(pages_.size() / sizeof(Element), size_t{1} << 31);
}

void Element::FindAttributes(std::span<const std::string_view> names,
                             std::span<const char*> values) const {
  for (size_t i = 0; i < names.size(); ++i) values[i] = nullptr;
  // Each attribute fills the slot of its name, if asked for. The search
  // starts after the name found last, since callers mostly ask in the order
  // in which elements hold their attributes.
  size_t next = 0;
  BlockAttributes walk(block());
  std::string_view name;
  std::string_view value;
  while (walk.Next(name, value)) {
    for (size_t k = 0; k < names.size(); ++k) {
      const size_t i = next + k < names.size() ? next + k : next + k - names.size();
      if (names[i] == name) {
        values[i] = value.data();
        next = i + 1;
        break;
      }
    }
  }
}

void OriginalValues::Add(const char* value, std::string_view original) {
  constexpr size_t kChunkSize = size_t{1} << 20;
  if (original.size() + 1 > left_) {
    left_ = std::max(kChunkSize, original.size() + 1);
    chunks_.push_back(std::make_unique_for_overwrite<char[]>(left_));
    next_ = chunks_.back().get();
  }
  std::memcpy(next_, original.data(), original.size());
  next_[original.size()] = '\0';
  entries_.push_back({value, next_});
  next_ += original.size() + 1;
  left_ -= original.size() + 1;
}

void OriginalValues::Seal() {
  // Places are compared as addresses, which std::less orders totally.
  auto before = [](const Entry& a, const Entry& b) {
    return std::less<const char*>()(a.value, b.value);
  };
  if (!std::is_sorted(entries_.begin(), entries_.end(), before)) {
    std::sort(entries_.begin(), entries_.end(), before);
  }
}

void OriginalValues::Clear() {
  entries_.clear();
  chunks_.clear();
  next_ = nullptr;
  left_ = 0;
}

std::optional<std::string_view> OriginalValues::Find(const char* value) const {
  if (may_be_kept_ != nullptr && !may_be_kept_(value)) return std::nullopt;
  auto entry = std::lower_bound(
      entries_.begin(), entries_.end(), value,
      [](const Entry& e, const char* v) { return std::less<const char*>()(e.value, v); });
  if (entry != entries_.end() && entry->value == value) return std::string_view(entry->original);
  return std::nullopt;
}

namespace {

// Whether the name at `p` in a block is a number that the name table gave
// out or a name written out; `name` is set to it.
bool ReadValidName(const char* p, std::string_view* name, const char** next) {
  const unsigned char number = static_cast<unsigned char>(*p);
  if (number == 0 || number == kBlockEnd) return false;
  if (number != kInlineName && number > NameTable::kLastNumber) return false;
  *next = ReadBlockName(p, name);
  return !name->empty();
}

}  // namespace

bool Document::Validate(std::string* err) const {
  const size_t size = elements_.size();
  if (size == 0) {
    *err = "no root element";
    return false;
  }
  auto broken = [&](size_t index, const char* what) {
    *err = "element " + std::to_string(index) + ": " + what;
    return false;
  };
  // The ends (one past the last index) of the subtrees that hold the element
  // being checked, innermost last; the whole array is the root's.
  std::vector<size_t> open_ends = {size};
  std::vector<std::string_view> names;
  for (size_t i = 0; i < size; ++i) {
    const Element& element = elements_[i];
    if (element.block() == nullptr) return broken(i, "no block");
    std::string_view name;
    const char* p = nullptr;
    if (!ReadValidName(element.block(), &name, &p)) return broken(i, "a tag that is no name");
    names.clear();
    while (static_cast<unsigned char>(*p) != kBlockEnd) {
      if (!ReadValidName(p, &name, &p)) return broken(i, "an attribute that is no name");
      if (std::find(names.begin(), names.end(), name) != names.end()) {
        return broken(i, "an attribute named twice");
      }
      names.push_back(name);
      p += std::strlen(p) + 1;  // past the value
    }
    while (open_ends.back() <= i) open_ends.pop_back();
    const size_t parent_end = open_ends.back();
    const size_t distance = element.links_ >> 1;
    if (i == 0 && distance != 0) return broken(i, "a root with a sibling");
    const size_t end = distance != 0 ? i + distance : parent_end;
    if (end > parent_end || (distance != 0 && end == parent_end)) {
      return broken(i, "a sibling outside its parent");
    }
    const bool has_children = (element.links_ & 1) != 0;
    if (has_children != (end > i + 1)) return broken(i, "children that do not fill its subtree");
    if (has_children) open_ends.push_back(end);
  }
  return true;
}

// Each block whose values change is written anew: in its own place when it
// does not grow, else as a new block of the store.
void Document::RewriteValues(ValueRewrite rewrite, OriginalValues* originals) {
  if (originals != nullptr) originals->Clear();  // the values as this pass finds them
  std::string block;
  std::string rewritten;
  struct Kept {
    size_t offset;         // of the value in `block`
    std::string original;  // copied: the old block may be overwritten
  };
  std::vector<Kept> kept;
  for (size_t i = 0; i < elements_.size(); ++i) {
    Element& element = elements_[i];
    const char* old_block = element.block();
    std::string_view tag;
    block.assign(old_block, ReadBlockName(old_block, &tag));
    kept.clear();
    bool changed = false;
    BlockAttributes walk(old_block);
    std::string_view name;
    std::string_view value;
    while (walk.Next(name, value)) {
      block.append(walk.block_name());
      std::string_view text = value;
      rewritten.clear();
      if (rewrite(value, &rewritten)) {
        text = std::string_view(rewritten.c_str());  // up to its first zero byte
        changed = true;
        if (originals != nullptr && originals->WorthKeeping(value)) {
          kept.push_back({block.size(), std::string(value)});
        }
      }
      block.append(text.data(), text.size());
      block.push_back('\0');
    }
    block.push_back(static_cast<char>(kBlockEnd));
    if (!changed) continue;
    char* place = const_cast<char*>(old_block);  // the document's own memory
    if (block.size() > static_cast<size_t>(walk.position() + 1 - old_block)) {
      blocks_.Begin();
      blocks_.Append(block);
      place = blocks_.block();
    } else {
      std::memcpy(place, block.data(), block.size());
    }
    element.set_block(place);
    for (const Kept& k : kept) originals->Add(place + k.offset, k.original);
  }
  if (originals != nullptr) originals->Seal();
}

}  // namespace zor2::xml
