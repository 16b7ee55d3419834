#pragma once
// The Tavoli library: the Chinese lunisolar calendar of Hong Kong for the years -103..11000.
#include "tavoli/anniversary.h"
#include "tavoli/anniversary_icalendar.h"
#include "tavoli/calendar.h"
#include "tavoli/cycles.h"
#include "tavoli/dates.h"
#include "tavoli/icalendar.h"
#include "tavoli/lunar_day.h"
#include "tavoli/names.h"
#include "tavoli/result.h"
#include "tavoli/year.h"
