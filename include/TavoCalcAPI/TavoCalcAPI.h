// TavoCalcAPI: evaluation of the securing of containers stowed on container
// ships. This umbrella header declares everything a host uses.
#pragma once

#include <TavoCalcAPI/Catalog.h>
#include <TavoCalcAPI/Entities.h>
#include <TavoCalcAPI/Export.h>
#include <TavoCalcAPI/FlatApi.h>
#include <TavoCalcAPI/Geometry.h>
#include <TavoCalcAPI/Interface.h>
#include <TavoCalcAPI/OptStack.h>
#include <TavoCalcAPI/Output.h>
#include <TavoCalcAPI/Persist.h>
#include <TavoCalcAPI/Platform.h>
#include <TavoCalcAPI/Records.h>
#include <TavoCalcAPI/Rule.h>
#include <TavoCalcAPI/Version.h>
#include <TavoCalcAPI/Threads.h>
#include <TavoCalcAPI/Wind.h>
