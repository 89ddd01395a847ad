// The evaluation of a ship description through the front end that tavo-calc
// uses: the description parsed and built into the model, every bay solved,
// the results read back, the JSON report composed, and the model emptied.
// The tables of stacks and positions are returned column by column for the
// Python layer to make DataFrames of.
#include <TavoCalcAPI/TavoCalcAPI.h>
#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Bindings.h"
#include "EvaluateDescription.h"
#include "Names.h"
#include "Provenance.h"
#include "Reports.h"
#include "Results.h"
#include "ShipParser.h"
#include "StowagePlan.h"

namespace tavo_python {

namespace {

using Cell = std::variant<double, std::int64_t, bool, std::string>;

// A table built row by row with a fixed list of typed columns.
class Table {
 public:
  // All cells of a column must hold the same alternative of Cell, because ToPython takes the
  // column's type from its first cell.
  struct Column {
    const char* name;
    std::vector<Cell> cells;
  };

  explicit Table(std::initializer_list<const char*> names) {
    for (const char* n : names) m_columns.push_back(Column{n, {}});
  }

  // The row needs one cell for each column, in the order of the names given to the constructor;
  // the loop runs over the columns and does not check the row's length. Each cell is moved into
  // its own column, so the columns stay equally long.
  void Add(std::vector<Cell> row) {
    for (std::size_t c = 0; c < m_columns.size(); ++c) m_columns[c].cells.push_back(std::move(row[c]));
  }

  std::size_t ColumnCount() const { return m_columns.size(); }

  // Numbers become NumPy arrays (float64, int64, bool), texts lists of str.
  py::dict ToPython() const {
    py::dict out;
    for (const Column& column : m_columns) {
      const std::size_t n = column.cells.size();
      // The index follows the order of Cell's alternatives: 0 double, 1 int64, 2 bool, 3 text. A
      // table without rows has no cell to ask, so each of its columns, those for text included,
      // becomes a float64 array of length 0. A later cell of another type would make std::get
      // throw std::bad_variant_access.
      const std::size_t kind = n > 0 ? column.cells.front().index() : 0;
      if (kind == 0) {
        py::array_t<double> a(static_cast<py::ssize_t>(n));
        for (std::size_t i = 0; i < n; ++i) a.mutable_at(i) = std::get<double>(column.cells[i]);
        out[column.name] = a;
      } else if (kind == 1) {
        py::array_t<std::int64_t> a(static_cast<py::ssize_t>(n));
        for (std::size_t i = 0; i < n; ++i) a.mutable_at(i) = std::get<std::int64_t>(column.cells[i]);
        out[column.name] = a;
      } else if (kind == 2) {
        py::array_t<bool> a(static_cast<py::ssize_t>(n));
        for (std::size_t i = 0; i < n; ++i) a.mutable_at(i) = std::get<bool>(column.cells[i]);
        out[column.name] = a;
      } else {
        py::list a;
        for (const Cell& cell : column.cells) a.append(py::str(std::get<std::string>(cell)));
        out[column.name] = a;
      }
    }
    return out;
  }

 private:
  std::vector<Column> m_columns;
};

// Stands for "no value" in a numeric column, which keeps the column float64 where None would not
// fit.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Empties the model and gives the message handler back to the package when
// the evaluation ends, also by an exception.
class ModelReset {
 public:
  ModelReset() = default;
  ModelReset(const ModelReset&) = delete;
  ModelReset& operator=(const ModelReset&) = delete;
  ~ModelReset() {
    // An exception leaving a destructor during unwinding would end the process, so a failure of
    // ResetAll is swallowed here and the handler is still given back below.
    try {
      ResetAll();
    } catch (...) {
    }
    InstallMessageHandler();
  }
};

// Holds C++ values only, so it can be filled without the GIL and still be read after the model has
// been emptied.
struct Outcome {
  std::string json;
  tavo_calc::ShipResult result;
  std::vector<std::string> messages;
};

std::string Message(const tavo_calc::Warning& w) { return w.place.Describe() + ": " + w.text; }

// Runs inside Run, without the GIL, hence the std::string parameters instead of Python objects.
// The steps are parse, evaluate, collect the messages, then compose the report if asked for.
Outcome Evaluate(const std::string& text, const std::string& sourceName,
                 const std::optional<std::string>& plan, const std::string& planName,
                 const tavo_calc::EvaluationOptions& options, bool report) {
  // A description, or a vessel profile with a stowage plan, read as
  // tavo-calc reads its files.
  tavo_calc::PlanSource planSource;
  if (plan) {
    planSource.name = planName;
    // The reference is good for as long as planSource exists, because plan belongs to the caller
    // and outlives this call. Without a plan, name and read keep their defaults.
    planSource.read = [&] { return *plan; };
  }
  planSource.option = "evaluate(..., plan=...)";
  const tavo_calc::ShipInput input = tavo_calc::ParseShipInput(text, sourceName, planSource);
  Outcome out;
  // Created after parsing, so input that fails to parse raises before this guard exists and does
  // not cause the model to be emptied. Being declared before session, it is destroyed after it:
  // the session ends first, then the model is reset and the handler given back.
  ModelReset reset;
  tavo_calc::Session session;
  out.result = tavo_calc::EvaluateDescription(input.ship, session, options, input.plan);
  // In the order tavo-calc prints them: the plan's, the whole ship's, then
  // bay by bay.
  if (input.plan) {
    for (const std::string& w : input.plan->warnings) out.messages.push_back(input.plan->source + ": " + w);
  }
  for (const tavo_calc::Warning& w : out.result.warnings) out.messages.push_back(Message(w));
  for (const tavo_calc::BayResult& bay : out.result.bays) {
    for (const tavo_calc::Warning& w : bay.warnings) out.messages.push_back(Message(w));
  }
  if (report) {
    // The rule edition is known here only from the result, so it is filled in after the evaluation
    // and before the report is composed.
    tavo_calc::Provenance run =
        tavo_calc::MakeProvenance("tavocalc", TAVOCALCAPI_VERSION_STRING, input.inputs);
    run.ruleEdition = out.result.ruleEdition;
    out.json = tavo_calc::JsonReport(out.result, run);
  }
  return out;
}

// Gives one row for each stack of each bay, including stacks without a governing tier, so the row
// count equals the total number of stacks.
Table StackTable(const tavo_calc::ShipResult& result) {
  Table table({"bay", "bay_index", "stack", "stack_index", "weight", "max_ratio_unlashed", "max_ratio_lashed",
               "lashed", "utilisation", "governing_tier", "governing_basis", "governing_item",
               "governing_case", "governing_force", "verdict"});
  for (const tavo_calc::BayResult& bay : result.bays) {
    for (const tavo_calc::StackResult& stack : bay.stacks) {
      const tavo_calc::TierResult* tier = stack.GoverningTier();
      // Either pointer can be null, and without a tier there is no item. The row then carries
      // empty text and NaN in the governing columns, and without a tier also NaN as utilisation.
      // The explicit std::int64_t below fixes the integer alternative that ToPython expects.
      const tavo_calc::ItemValue* item = tier ? tier->Governing() : nullptr;
      table.Add({bay.name, std::int64_t{bay.index}, stack.label, std::int64_t{stack.index}, stack.weight,
                 stack.maxUnlashed, stack.maxLashed, stack.lashed, tier ? stack.utilisation : kNaN,
                 tier ? tier->label : std::string(),
                 tier ? std::string(tavo_calc::BasisName(tier->basis)) : "",
                 item ? std::string(item->item) : "", item ? item->caseName : "", item ? item->force : kNaN,
                 std::string(tavo_calc::StackVerdict(stack, bay.evaluated))});
    }
  }
  return table;
}

// Gives one row per item, not per position: each tier that is in the stack contributes kEndItems
// rows, which repeat its label, weight, basis, utilisation and verdict. Two such tiers give 2 *
// kEndItems rows.
Table PositionTable(const tavo_calc::ShipResult& result) {
  Table table({"bay",        "bay_index", "stack",       "stack_index",    "tier",          "tier_index",
               "container",  "weight",    "item",        "unlashed_ratio", "unlashed_case", "unlashed_force",
               "end1_ratio", "end1_case", "end1_force",  "end2_ratio",     "end2_case",     "end2_force",
               "basis",      "governing", "utilisation", "verdict"});
  for (const tavo_calc::BayResult& bay : result.bays) {
    for (const tavo_calc::StackResult& stack : bay.stacks) {
      for (const tavo_calc::TierResult& tier : stack.tiers) {
        if (!tier.inStack) continue;
        // Worked out once per position, since it does not depend on the item.
        const std::string verdict = tavo_calc::PositionVerdict(stack, tier, bay.evaluated);
        for (int i = 0; i < tavo_calc::kEndItems; ++i) {
          const auto k = static_cast<std::size_t>(i);
          // Only the first kUnlashedItems items have an unlashed value. The flag also guards the
          // access to tier.unlashed[k] below, which is evaluated only when it is true; the
          // remaining items get NaN and empty text in those columns.
          const bool unlashed = i < tavo_calc::kUnlashedItems;
          const tavo_calc::ItemValue& e1 = tier.end1[k];
          const tavo_calc::ItemValue& e2 = tier.end2[k];
          // Comparing the index alone is not enough: when the basis is Unlashed, an item without
          // an unlashed value must not be marked. With any other basis, the item whose index
          // equals tier.governing is marked, whether it has an unlashed value or not.
          const bool governing =
              tier.governing == i && (tier.basis != tavo_calc::Basis::Unlashed || unlashed);
          table.Add({bay.name,
                     std::int64_t{bay.index},
                     stack.label,
                     std::int64_t{stack.index},
                     tier.label,
                     std::int64_t{tier.index},
                     tier.typeName,
                     tier.weight,
                     std::string(e1.item),
                     unlashed ? tier.unlashed[k].ratio : kNaN,
                     unlashed ? tier.unlashed[k].caseName : "",
                     unlashed ? tier.unlashed[k].force : kNaN,
                     e1.ratio,
                     e1.caseName,
                     e1.force,
                     e2.ratio,
                     e2.caseName,
                     e2.force,
                     std::string(tavo_calc::BasisName(tier.basis)),
                     governing,
                     tier.utilisation,
                     verdict});
        }
      }
    }
  }
  return table;
}

// Works in three stages: Python arguments become C++ values with the GIL held, Evaluate runs
// inside Run without it, and the outcome is turned into Python objects once Run has returned and
// the GIL is held again.
py::dict EvaluateToPython(const py::bytes& text, const std::string& sourceName, bool report, int threads,
                          bool allowZeroMotion, const std::optional<py::bytes>& planText,
                          const std::string& planName) {
  const std::string content = text;
  std::optional<std::string> plan;
  // Tests whether a plan was given, not whether it has content: None leaves plan unset, while b""
  // counts as a plan with empty text.
  if (planText) plan = std::string(*planText);
  tavo_calc::EvaluationOptions options;
  options.threads = threads;
  options.allowZeroMotion = allowZeroMotion;
  options.zeroMotionAllowance = "allow_zero_motion=True";
  // The captures by reference are good because these locals outlive the call. An exception raised
  // inside leaves this function before any dictionary is built.
  const Outcome out = Run([&] { return Evaluate(content, sourceName, plan, planName, options, report); });
  py::dict d;
  // Both branches are spelled as py::object because the conditional needs one common type for the
  // text and for None.
  d["json"] = report ? py::object(py::str(out.json)) : py::object(py::none());
  const tavo_calc::ShipVerdict verdict = out.result.Verdict();
  d["verdict"] = verdict.Word();
  d["verdict_text"] = verdict.Text();
  d["ship_name"] = out.result.name;
  d["rule_edition"] = out.result.ruleEdition;
  d["messages"] = out.messages;
  // By now the model has been emptied by ModelReset, so both tables are built from the stored
  // result and must not ask the library for anything.
  d["stacks"] = StackTable(out.result).ToPython();
  d["positions"] = PositionTable(out.result).ToPython();
  return d;
}

}  // namespace

void BindEvaluation(py::module_& m) {
  m.def("_evaluate", &EvaluateToPython, py::arg("text"), py::arg("source_name"), py::arg("report") = true,
        py::arg("threads") = 0, py::arg("allow_zero_motion") = false, py::arg("plan") = py::none(),
        py::arg("plan_name") = "",
        "Evaluates a ship description, or a vessel profile with the stowage plan (a BAPLIE message) plan; "
        "see tavocalc.evaluate.");
}

}  // namespace tavo_python
