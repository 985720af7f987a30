// SPDX-License-Identifier: MIT
#pragma once

// A text the user reads, marked for the translation catalogue with the context
// the ui translates it in; the core itself stays free of Qt and hands the text
// on as it is. (tools/translations tells lupdate to read this macro as Qt's
// QT_TRANSLATE_NOOP.)
#define KOLVI_TRANSLATE_NOOP(context, text) text
