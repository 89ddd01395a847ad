// Names of the catalogue entries as a description file and the reports use
// them, and the look-up of a name or an index given in a file.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tavo_calc {

// A catalogue as the tool sees it: its entries' names in index order.
struct NameList {
  std::string what;  // "container type", "service route", ...
  std::vector<std::string> names;
};

const NameList& ContainerTypeNames();
const NameList& LashEquipNames();
const NameList& ServiceRouteNames();
const NameList& WindRatioNames();
const NameList& RuleEditionNames();

// The index of text in list: an exact match first, then one that differs only
// in letter case and runs of blanks. Empty when nothing matches.
std::optional<int> FindName(const NameList& list, const std::string& text);

// The name of entry index, or the index in digits when it is outside the list.
std::string NameOf(const NameList& list, int index);

// "a", "b" or "c" for a list of three, quoted, for messages.
std::string QuotedNames(const NameList& list);

// Short load-case name of case c for a rule edition (24 or 6 cases).
std::string LoadCaseName(int ruleEdition, int c);
int CaseCount(int ruleEdition);

std::string ToUtf8(const wchar_t* text);
std::string ToUtf8(const std::wstring& text);

}  // namespace tavo_calc
