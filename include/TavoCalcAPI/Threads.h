// Threads: which calls of the library may run at the same time, and the
// evaluation of the whole ship on many threads.
//
// THE THREADING CONTRACT
//
// The library keeps one ship model and takes no lock around it. A host may
// call it from several threads as long as it keeps the rules below; a program
// that breaks them has a data race, and its results are undefined.
//
// 1. Bay calls. These work on the one bay named by their bay index (and read
//    the ship record). Bay calls on DIFFERENT bays may run at the same time,
//    in any mix and on any threads:
//      Solve; TavoOptStack::SolveForEachRow, IsSucess_UnLashedCondition,
//      IsSucess_LashedCondition, FindOptimumWeightForLashedCondtion,
//      FindOptimumWeightForUnLashedCondtion, FindOptimumWeightForInHoldCondtion,
//      FindMaxStackArrangementInHold, AfxMessageBoxforWeight_PassFail;
//      ApplyLashing; ApplyWindEffect; AdjustZposOfStack;
//      TavoInterface::Bay::SetLashingBridgeData, Row::SetContainerProp,
//      Tier::GetWindType and the lashing geometry of Lash that takes a bay
//      (CalcLengthUsingConGeometry, CalcAngleUsingConGeometry,
//      CalcLengthUsingLashingBridge, CalcAngleUsingLashingBridge,
//      GetUppLashingAngle, GetLowLashingAngle, GetKLforUppLashing,
//      GetKLforLowLashing);
//      TavoInterface::Output::Return_Value, Return_LashingValue, Return_Safety,
//      Return_LashingSafety;
//      the accessors of that bay's own records: GetBayData, GetBayDataW,
//      SetStackData, GetStackData, GetStackDataW, SetLashData, GetLashData,
//      GetLashDataW, GetOutput, GetOutputW, and their TavoInterface twins
//      (Ship::GetBayInfo, Ship::SetBayInfo, Bay::GetRowInfo, Bay::SetRowInfo,
//      Row::GetCntOfTier, Row::GetTierInfo, Row::SetTierInfo,
//      Output::GetOutputInfo, Output::SetOutputInfo, Geom::..., Lash::GetLashInfo,
//      Lash::SetLashInfo), and reading or writing through the pointers and
//      references they hand out.
//    On the SAME bay, bay calls must not overlap: one thread at a time works
//    on a bay (calls that only read it - the Get accessors, the result queries,
//    IsSucess_..., GetWindType, the lashing geometry - may overlap one another
//    while no call writes the bay).
//
// 2. Calls that run alone. No other call of the library may overlap them:
//    everything that adds, removes or re-creates bays, rows or tiers
//    (AddBayData, ResetAll, CreateStack, TavoInterface::Ship::CopyAndAddBay,
//    RemoveBayAt), everything that changes the ship record (SetShipData,
//    Ship::SetInfo, writing through GetShipDataW), Ship::ReSetCoordinate, the
//    archive reads and writes (Ship::Read, Ship::Write, Ship::ReadLowVersionData,
//    IProductInfo) and SolveShip / Ship::SolveShip / Ship::SolveBays, which use
//    every bay. Every call not named in 1 or 3 belongs here.
//
// 3. Calls that may run at any time on any thread: TavoSetMessageHandler,
//    TavoMessageBay, AfxMessageBox, the TavoText conversions, the catalogues of
//    Catalog.h, the lashing formulas that take no bay (Lash::Get_OldDia,
//    Get_Area, Get_Er, Calc_Kh_LashRod, Calc_Kv_LashRod, Rule::...,
//    Bay::GetConStackID), and the member functions of records, archives and
//    corner points on objects that no other thread uses.
//
// Messages. The handler registered with TavoSetMessageHandler (or the
// standard error stream) receives one message at a time: a message shown on
// one thread while another thread's message is being delivered waits until
// that delivery has returned. A message shown by a direct call is delivered
// on the thread of that call, during the call; the messages of one call come
// in the order the call shows them, those of calls on different threads in
// the order the threads show them. A handler may itself show messages or
// call TavoSetMessageHandler on its own thread; it must not wait for another
// thread that may show a message (that thread waits for the handler).
//
// The weight searches stop after 60 seconds of CPU time of the thread that
// runs them, however many other threads the process runs.
//
// A lashing system that cannot be solved raises CNumericException; its three
// lines on standard error stay together when several threads raise at once.

#pragma once

#include <TavoCalcAPI/Export.h>

#include <vector>

extern "C" {

// Evaluates every bay of the ship, each exactly as Solve(bay) does, on up to
// `threads` threads (0: as many as the machine runs at the same time; the
// calling thread is one of them). Returns the conjunction of the bays'
// Solve results: 1 when every bay returned 1 (also for a ship without bays),
// else 0.
//
// The results of every bay are the same in every bit as those of Solve of
// each bay in turn, whatever the number of threads.
//
// When the Solve of a bay raises, the other bays are still evaluated; after
// every worker has stopped, the exception of the first such bay in bay order
// is raised to the caller as Solve raised it (same type and text). The model
// is then as the calls Solve(0), Solve(1), ... Solve(n - 1) made in turn leave
// it when each raising call is caught and the next bay taken: every bay holds
// its new results, and a bay whose Solve raised is as its Solve left it. No
// bay keeps the results of before the call unless its own Solve raised before
// changing them.
//
// Messages: the message boxes of the bays are held back while the bays are
// evaluated and delivered after every worker has stopped, on the calling
// thread, bay by bay in bay order and within a bay in the order shown; during
// each delivery TavoMessageBay() names the bay. They are delivered before an
// exception is raised.
//
// A negative thread count raises CInvalidArgException before any bay changes.
// Runs alone (see the contract above). The threads are the standard library's,
// started for the call and ended before it returns.
TAVO_API int SolveShip(int threads);

// Inside the message handler, while SolveShip delivers the held messages of a
// bay: the index of that bay. Otherwise (a message shown by a direct call, or
// outside a handler) -1.
TAVO_API int TavoMessageBay(void);

}  // extern "C"

namespace TavoInterface {
namespace Ship {

// The same as the flat SolveShip.
TAVO_API int SolveShip(int threads);

// Evaluates the given bays as SolveShip evaluates every bay, bay order being
// the order of the list. returns receives, for each listed bay, what its
// Solve returned, or -1 when its Solve raised; it is filled also when an
// exception is raised after the bays were evaluated. An index outside the
// ship's bays, a bay listed twice or a negative thread count raises
// CInvalidArgException before any bay or returns changes.
TAVO_API int SolveBays(const std::vector<int>& bays, int threads, std::vector<int>& returns);

}  // namespace Ship
}  // namespace TavoInterface
