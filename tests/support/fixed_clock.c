/* Preloaded into a program under test (LD_PRELOAD), it sets the system clock that program reads to
   FIXED_CLOCK_SECONDS seconds since 1970-01-01 UTC (any year, negative before 1970); without that
   variable the clock is the real one. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdlib.h>
#include <sys/time.h>
#include <time.h>

static int FixedSeconds(time_t* seconds) {
  const char* text = getenv("FIXED_CLOCK_SECONDS");
  if (text == NULL || *text == '\0') return 0;
  *seconds = (time_t)strtoll(text, NULL, 10);
  return 1;
}

int clock_gettime(clockid_t clock, struct timespec* now) {
  time_t seconds;
  if ((clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE) && FixedSeconds(&seconds)) {
    now->tv_sec = seconds;
    now->tv_nsec = 0;
    return 0;
  }
  int (*real)(clockid_t, struct timespec*) = (int (*)(clockid_t, struct timespec*))dlsym(RTLD_NEXT, "clock_gettime");
  return real(clock, now);
}

int gettimeofday(struct timeval* now, void* zone) {
  time_t seconds;
  if (FixedSeconds(&seconds)) {
    now->tv_sec = seconds;
    now->tv_usec = 0;
    return 0;
  }
  int (*real)(struct timeval*, void*) = (int (*)(struct timeval*, void*))dlsym(RTLD_NEXT, "gettimeofday");
  return real(now, zone);
}

time_t time(time_t* out) {
  time_t seconds;
  if (!FixedSeconds(&seconds)) {
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    seconds = now.tv_sec;
  }
  if (out != NULL) *out = seconds;
  return seconds;
}
