// The ship motion that the load cases of a bay use, as a query. The motion
// routines of the load cases store the bay's roll and pitch values while they
// compute them; the query runs the same routines on the bay and puts the four
// stored values back, so that the model is left as it was.
#include <TavoCalcAPI/Catalog.h>
#include <TavoCalcAPI/Entities.h>
#include <TavoCalcAPI/Rule.h>

#include "model/IndexCheck.h"
#include "rules/Motion.h"

namespace TavoInterface {
namespace Rule {

namespace {

// Puts the bay record's roll and pitch values back when it goes out of scope.
class StoredMotionGuard {
 public:
  explicit StoredMotionGuard(SQmBayInfo& info)
      : m_info(info),
        m_rollAngle(info.dRollAngle),
        m_rollPeriod(info.dRollPeriod),
        m_pitchAngle(info.dPitchAngle),
        m_pitchPeriod(info.dPitchPeriod) {}
  StoredMotionGuard(const StoredMotionGuard&) = delete;
  StoredMotionGuard& operator=(const StoredMotionGuard&) = delete;
  ~StoredMotionGuard() {
    m_info.dRollAngle = m_rollAngle;
    m_info.dRollPeriod = m_rollPeriod;
    m_info.dPitchAngle = m_pitchAngle;
    m_info.dPitchPeriod = m_pitchPeriod;
  }

 private:
  SQmBayInfo& m_info;
  double m_rollAngle;
  double m_rollPeriod;
  double m_pitchAngle;
  double m_pitchPeriod;
};

}  // namespace

Motion GetLoadCaseMotion(int bayIndex) {
  using namespace TavoCalc;
  CheckBayIndex(bayIndex);
  SQmBayInfo& info = theShip().Bay(bayIndex).Info();
  const int edition = theShip().GetInfo().nRuleEdition;
  TavoCatalog::CaseCount(edition);  // raises for a negative rule edition
  const StoredMotionGuard guard(info);
  Motion motion;
  if (Uses2018Formulas(edition)) {
    CalcMotionParameters2018(info);
    motion.rollAngle = info.dRollAngle;
    motion.rollPeriod = info.dRollPeriod;
    motion.pitchAngle = info.dPitchAngle;
    motion.pitchPeriod = info.dPitchPeriod;
  } else {
    // The route that Solve passes to the load cases is the bay's own.
    const int route = info.nServiceRoute;
    motion.rollAngle = RollAngle2015(info, route);
    motion.rollPeriod = RollPeriod2015(info);
    motion.pitchAngle = PitchAngle2015(info, route);
    motion.pitchPeriod = PitchPeriod2015(info);
  }
  return motion;
}

}  // namespace Rule
}  // namespace TavoInterface
