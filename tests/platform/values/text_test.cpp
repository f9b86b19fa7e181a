#include "platform/values/text.h"

#include <gmock/gmock.h>

#include "tests/support/outside_reader.h"

namespace xud {
namespace {

TEST(Text, EveryByteOfEveryCodePageComesBackAndMeansWhatPythonSays) {
    std::string bytes;
    for (int byte = 32; byte < 256; ++byte) bytes += static_cast<char>(byte);
    const std::string decode = R"(
import sys
print(''.join(bytes([b]).decode(sys.argv[1], 'ignore') or chr(b) for b in range(32, 256)), end=''))";

    for (const auto& [page, name] : {std::pair{CodePage::windows1252, "cp1252"},
                                     {CodePage::dos850, "cp850"},
                                     {CodePage::dos437, "cp437"}}) {
        const std::string text = fromCodePage(bytes, page);
        EXPECT_EQ(toCodePage(text, page), bytes) << name;
        if (hasOutsideReaders()) {
            EXPECT_EQ(text, python(decode, {name}));
        }
    }
}

TEST(Text, ACharacterThatCannotBeStoredBecomesOneQuestionMark) {
    EXPECT_EQ(toCodePage("Ñ→😀€"), "\xD1??\x80");
    EXPECT_TRUE(isStorable("¿Peña?"));
    EXPECT_FALSE(isStorable("Łódź"));
}

TEST(Text, AccentedLettersCountOnceAndHaveCapitals) {
    EXPECT_EQ(upper("peña áéíóúü ÷ß œÿ 1º"), "PEÑA ÁÉÍÓÚÜ ÷ß ŒŸ 1º");
    EXPECT_TRUE(equalIgnoringCase("Ñandú", "ñANDÚ"));
    EXPECT_FALSE(equalIgnoringCase("PENA", "PEÑA"));
    EXPECT_EQ(leftOf("AÑO€S", 4), "AÑO€");
    EXPECT_EQ(rightAligned("AÑO", 5), "  AÑO");
    EXPECT_EQ(rightAligned("AÑO", 2), "AÑO");
}

TEST(Text, LeadingNumberStopsAtTheFirstOtherCharacter) {
    const std::pair<const char*, std::int64_t> cases[] = {
        {" 4567-1B", 4567}, {"007", 7}, {"E-12", 0}, {"", 0}, {"1234567890123456789", 0}};
    for (const auto& [text, number] : cases) EXPECT_EQ(leadingNumber(text), number) << text;
}

}  // namespace
}  // namespace xud
