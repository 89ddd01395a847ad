/*
 * Turns the library's catalogue tables into lists of UTF-8 names and translates between a name and
 * its index. A list keeps its table's order, so an index from FindName is also the table's index,
 * and NameOf turns it back. Each list is built at the first call of its function and then shared
 * by reference.
 */
#include "Names.h"

#include <TavoCalcAPI/TavoCalcAPI.h>

#include <cctype>

namespace tavo_calc {

namespace {

template <typename Table, typename Get>
NameList MakeList(std::string what, const Table& table, Get get) {
  NameList list{std::move(what), {}};
  for (const auto& entry : table) list.names.push_back(ToUtf8(get(entry)));
  return list;
}

const wchar_t* Self(const wchar_t* name) { return name; }

// Lower case, blanks trimmed and runs of blanks made one.
std::string Normalised(const std::string& text) {
  // A blank is held back until the next visible character, so blanks at either end never reach the
  // result: "  Dry   Box " gives "dry box".
  std::string out;
  bool blank = false;
  for (const char ch : text) {
    // The cast matters because UTF-8 bytes above 127 can be negative as char, which isspace and
    // tolower do not accept.
    if (std::isspace(static_cast<unsigned char>(ch))) {
      blank = !out.empty();
      continue;
    }
    if (blank) out += ' ';
    blank = false;
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  }
  return out;
}

}  // namespace

std::string ToUtf8(const wchar_t* text) { return text ? TavoText::WideToUtf8(text) : std::string(); }
std::string ToUtf8(const std::wstring& text) { return TavoText::WideToUtf8(text); }

const NameList& ContainerTypeNames() {
  static const NameList list =
      MakeList("container type", ContainerTypeTable, [](const SQmContainerType& t) { return t.shortName; });
  return list;
}

const NameList& LashEquipNames() {
  static const NameList list =
      MakeList("lashing equipment", LashEquipTable, [](const SQmLashEquipType& t) { return t.name; });
  return list;
}

const NameList& ServiceRouteNames() {
  // The leading :: picks the library's table; without it the name would mean this function.
  static const NameList list = MakeList("service route", ::ServiceRouteNames, Self);
  return list;
}

const NameList& WindRatioNames() {
  static const NameList list = MakeList("wind ratio", ::WindRatioNames, Self);
  return list;
}

const NameList& RuleEditionNames() {
  static const NameList list = MakeList("rule edition", ::RuleEditionNames, Self);
  return list;
}

std::optional<int> FindName(const NameList& list, const std::string& text) {
  // The exact pass covers the whole list first, so with "A b" before "a b" the text "a b" finds
  // index 1, not 0.
  for (std::size_t i = 0; i < list.names.size(); ++i) {
    if (list.names[i] == text) return static_cast<int>(i);
  }
  const std::string wanted = Normalised(text);
  for (std::size_t i = 0; i < list.names.size(); ++i) {
    if (Normalised(list.names[i]) == wanted) return static_cast<int>(i);
  }
  return std::nullopt;
}

std::string NameOf(const NameList& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.names.size())) return std::to_string(index);
  return list.names[static_cast<std::size_t>(index)];
}

std::string QuotedNames(const NameList& list) {
  std::string out;
  for (std::size_t i = 0; i < list.names.size(); ++i) {
    // Only the last entry gets " or ", so two names have no comma and one name has no separator.
    if (i > 0) out += i + 1 == list.names.size() ? " or " : ", ";
    out += '"' + list.names[i] + '"';
  }
  return out;
}

int CaseCount(int ruleEdition) { return TavoCatalog::CaseCount(ruleEdition); }

std::string LoadCaseName(int ruleEdition, int c) {
  if (c < 0 || c >= CaseCount(ruleEdition)) return "?";
  return ToUtf8(CaseCount(ruleEdition) == 6 ? TavoCatalog::LoadCaseShortName6(c)
                                            : TavoCatalog::LoadCaseShortName(c));
}

}  // namespace tavo_calc
