#include "engine/files/FileParser.h"

#include "tests/platform/TempFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

typedef std::vector<std::string> Tokens;

// Records every section it is handed, from its ";begin" token up to its ";end" token.
class RecordingParser : public FileParser {
public:
    void handleSection(const Tokens& tokens, Tokens::const_iterator begin,
                       Tokens::const_iterator end) override
    {
        EXPECT_EQ(*begin, ";begin");
        EXPECT_EQ(*end, ";end");
        EXPECT_TRUE(begin >= tokens.begin() && end < tokens.end());
        sections.push_back(Tokens(begin, end));
    }

    std::vector<Tokens> sections;
};

std::vector<Tokens> sectionsOf(const std::string& text)
{
    TempFolder folder;
    RecordingParser parser;
    parser.parse(folder.write("file.txt", text));
    return parser.sections;
}

}

TEST(FileParser, CutsTokensIntoSections)
{
    struct Case {
        std::string text;
        std::vector<Tokens> sections;
    };
    const Case cases[] = {
        {";begin s k = v ;end", {{";begin", "s", "k", "v"}}},
        {";begin\ns\nk\n=\nv\n;end\n", {{";begin", "s", "k", "v"}}},
        {"\t;begin s k v\t;end", {{";begin", "s", "k", "v"}}},
        // only a token that is exactly "=" goes
        {";begin s k=v x =k v= ;end", {{";begin", "s", "k=v", "x", "=k", "v="}}},
        // a comment is one token: "# note" drops the "#" alone
        {";begin s k #note v ;end", {{";begin", "s", "k", "v"}}},
        {";begin s k # note v ;end", {{";begin", "s", "k", "note", "v"}}},
        {";begin s k v #;end", {}},
        // a second ";begin" moves the start
        {";begin a x ;begin b y ;end", {{";begin", "b", "y"}}},
        // ";end" does not clear the start
        {";begin s k v ;end x ;end", {{";begin", "s", "k", "v"}, {";begin", "s", "k", "v", ";end", "x"}}},
        {"before ;begin s ;end after ;begin t", {{";begin", "s"}}},
        {";begin a ;end ;begin b ;end", {{";begin", "a"}, {";begin", "b"}}},
        {";begin ;end", {{";begin"}}},
        {";Begin ;beginx ;begin s ;Begin ;END ;end", {{";begin", "s", ";Begin", ";END"}}},
        {"", {}},
        {";begin s k v", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sectionsOf(c.text), c.sections) << '"' << c.text << '"';
    }
}

TEST(FileParser, EndBeforeAnyBeginThrowsBeforeTheFirstSection)
{
    const std::string texts[] = {";end", "x ;end ;begin s ;end", ";BEGIN s ;end", ";begin# s ;end"};
    for (const std::string& text : texts) {
        TempFolder folder;
        RecordingParser parser;
        const std::string file = folder.write("file.txt", text);
        try {
            parser.parse(file);
            ADD_FAILURE() << "no failure for \"" << text << '"';
        } catch (const char* message) {
            EXPECT_STREQ(message, ";end statement without :begin statement found!");
        }
        EXPECT_TRUE(parser.sections.empty()) << text;
    }
}

TEST(FileParser, MissingFileHasNoSections)
{
    TempFolder folder;
    RecordingParser parser;
    EXPECT_NO_THROW(parser.parse(folder.path("absent.txt")));
    EXPECT_TRUE(parser.sections.empty());
}

// A pipe or a device in place of a file is not read: one that never ends would hang the reader.
TEST(FileParser, ReadsOnlyRegularFiles)
{
    TempFolder folder;
    const std::string pipe = folder.path("pipe.txt");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Opening the pipe to write waits for a reader.
    std::thread writer([&pipe] { std::ofstream(pipe) << ";begin s k v ;end"; });
    RecordingParser parser;
    parser.parse(pipe);
    // The reader that lets the writer finish when the parser did not open the pipe.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    writer.join();
    ::close(reader);
    EXPECT_TRUE(parser.sections.empty());
}
