#pragma once

// FARSHORE_FOR_EACH(M, (a, b), (c, d)) expands to M(a, b) M(c, d), for up to 21 entries.
#define FARSHORE_FOR_EACH(macro, ...) FARSHORE_RESCAN_16(FARSHORE_FOR_EACH_STEP(macro, __VA_ARGS__))

// A macro cannot call itself, so each step leaves the next one for a later scan to expand.
#define FARSHORE_FOR_EACH_STEP(macro, entry, ...) \
  macro entry __VA_OPT__(FARSHORE_FOR_EACH_NEXT FARSHORE_PARENS(macro, __VA_ARGS__))
#define FARSHORE_FOR_EACH_NEXT() FARSHORE_FOR_EACH_STEP
#define FARSHORE_PARENS ()
#define FARSHORE_RESCAN_16(...) \
  FARSHORE_RESCAN_4(FARSHORE_RESCAN_4(FARSHORE_RESCAN_4(FARSHORE_RESCAN_4(__VA_ARGS__))))
#define FARSHORE_RESCAN_4(...) \
  FARSHORE_RESCAN(FARSHORE_RESCAN(FARSHORE_RESCAN(FARSHORE_RESCAN(__VA_ARGS__))))
#define FARSHORE_RESCAN(...) __VA_ARGS__
