/* libical's reading of an iCalendar file: exit 0 when it parses and passes
   icalrestriction_check, else 1 with the X-LIC-ERROR properties libical added. */
#include <libical/ical.h>
#include <stdio.h>
#include <stdlib.h>

/* Reads a whole file into one NUL-terminated buffer, which main hands to libical to parse and
   check. A null result stands for a file that can't be opened or held in memory, and main reports
   it like a failed parse. The caller owns the buffer. */
static char* ReadAll(const char* path) {
  FILE* f = fopen(path, "rb");
  if (!f) return NULL;
  size_t size = 0, capacity = 1 << 16;
  char* text = malloc(capacity);
  size_t n;
  while (text && (n = fread(text + size, 1, capacity - size - 1, f)) > 0) {
    size += n;
    /* One byte stays reserved for the NUL. After 65535 bytes the buffer doubles; otherwise the
       next fread would ask for nothing and look like the end. */
    if (capacity - size < 2) text = realloc(text, capacity *= 2);
  }
  fclose(f);
  if (text) text[size] = '\0';
  return text;
}

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  char* text = ReadAll(argv[1]);
  icalcomponent* calendar = text ? icalparser_parse_string(text) : NULL;
  if (!calendar) {
    fprintf(stderr, "%s: not read\n", argv[1]);
    return 1;
  }
  const int passed = icalrestriction_check(calendar);
  const int errors = icalcomponent_count_errors(calendar);
  if (!passed || errors) {
    icalcomponent* c = calendar;
    for (icalproperty* p = icalcomponent_get_first_property(c, ICAL_XLICERROR_PROPERTY); p;
         p = icalcomponent_get_next_property(c, ICAL_XLICERROR_PROPERTY)) {
      fprintf(stderr, "%s\n", icalproperty_get_xlicerror(p));
    }
    fprintf(stderr, "%s: restriction check %s, %d errors\n", argv[1], passed ? "passed" : "failed", errors);
    return 1;
  }
  icalcomponent_free(calendar);
  free(text);
  return 0;
}
