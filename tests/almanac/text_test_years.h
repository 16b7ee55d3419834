#pragma once
// Compiled years, Big5 and file helpers for the text tests, all from tests/support.
#include "tests/support/big5_text.h"
#include "tests/support/compiled_years.h"
#include "tests/support/file_bytes.h"
