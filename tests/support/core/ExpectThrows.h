#pragma once

#include "framework/errors/Exception.h"
#include "support/core/Printers.h"

#include <gmock/gmock.h>

/// Expects `statement` to throw a `Type` whose message contains `text`, a QString or a literal.
#define EXPECT_THROWS(statement, Type, text)                                                                           \
    EXPECT_THAT([&] { statement; }, testing::ThrowsMessage<Type>(testing::HasSubstr(QString(text).toStdString())))
