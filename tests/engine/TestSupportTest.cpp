// The shared test helpers of tests/support that decide whether other tests pass: the expectations for
// vectors, colours, rectangles, matrices and rotations, and the temporary folders.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/math/QuaternionMath.h"
#include "tests/support/MathExpectations.h"
#include "tests/support/TempFolder.h"

namespace engine::test
{
namespace
{
namespace fs = std::filesystem;

/// The failures that `check` reported, kept from the test's own result.
std::vector<::testing::TestPartResult> FailuresOf(const std::function<void()>& check)
{
    ::testing::TestPartResultArray results;
    {
        // Takes over failure reporting for this block only. The block ends before the results are
        // read, so the calling test's own expectations report as usual again. Failures from other
        // threads are not caught.
        const ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        check();
    }
    std::vector<::testing::TestPartResult> failures;
    for (int i = 0; i < results.size(); ++i)
        failures.push_back(results.GetTestPartResult(i));
    return failures;
}

/// `value` moved up by `count` units in the last place.
float Ulps(float value, int count)
{
    // Each step goes to the next representable float, so the distance is exact at any magnitude. A
    // count of zero or less returns the value unchanged.
    for (int i = 0; i < count; ++i)
        value = std::nextafter(value, std::numeric_limits<float>::infinity());
    return value;
}

// Runs each check through FailuresOf, so the failures it is meant to produce are examined and do
// not fail this test.
TEST(MathExpectations, EachKindPassesWithinItsToleranceAndFailsNamingWhatIsOut)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Quaternion yaw = QuaternionAngleAxis(30.0f, Vector3(0.0f, 1.0f, 0.0f));
    struct Case
    {
        const char* what;
        std::function<void()> check;
        /// Empty: the check holds. Otherwise a part of its one failure's message.
        std::string failure;
    };
    // The figures sit close to the limits. 0.5 and 0.25 are exact in binary, so their difference
    // equals the tolerance without rounding. Two components out by 1e-5 each pass 1.2e-5 alone,
    // but lie sqrt(2) * 1e-5, about 1.414e-5, apart and fail by distance. The NaN case has NaN on
    // both sides and a wide tolerance, and must still fail.
    const Case cases[] = {
        {"vectors within the default 1e-4", [] { ExpectNear(Vector3(1, 2, 3), Vector3(1, 2.00009f, 3)); },
         ""},
        {"a difference of exactly the tolerance holds, as with EXPECT_NEAR",
         [] { ExpectNear(Vector2(0.5f, 0), Vector2(0.25f, 0), 0.25f); }, ""},
        {"each component out is named with its difference",
         [] { ExpectNear(Vector3(1, 2.5f, 5), Vector3(1, 2, 3)); }, "Vector3 differs in y by 0.5, z by 2"},
        {"the values are shown whole", [] { ExpectNear(Vector3(1, 2.5f, 3), Vector3(1, 2, 3)); },
         "actual:   (1, 2.5, 3)\n  expected: (1, 2, 3)"},
        {"a NaN is never near", [nan] { ExpectNear(Vector4(0, 0, 0, nan), Vector4(0, 0, 0, nan), 1.0f); },
         "differs in w"},
        {"colours by channel", [] { ExpectNear(Color(1, 0.5f, 0, 1), Color(1, 0.5f, 0, 0.9f), 1e-5f); },
         "Color differs in a by"},
        {"rectangles by field", [] { ExpectNear(Rect(0, 0, 2, 1), Rect(0, 0, 2, 1.5f), 1e-5f); },
         "Rect differs in height by 0.5"},
        {"matrices by element", [] { ExpectNear(Matrix4x4(2.0f), Matrix4x4(1.0f), 1e-5f); },
         "Matrix4x4 differs in m00 by 1, m11 by 1, m22 by 1, m33 by 1"},
        {"the distance apart is stricter than each component",
         [] { ExpectNear(Vector3(1e-5f, 1e-5f, 0), Vector3(0.0f), 1.2e-5f, Apart::Distance); },
         "Vector3 is 1.4142"},
        {"each component alone is within the same tolerance",
         [] { ExpectNear(Vector3(1e-5f, 1e-5f, 0), Vector3(0.0f), 1.2e-5f); }, ""},
        {"float equality allows four units in the last place",
         [] { ExpectFloatEq(Vector2(1, Ulps(2, 4)), Vector2(1, 2)); }, ""},
        {"but not five", [] { ExpectFloatEq(Vector2(1, Ulps(2, 5)), Vector2(1, 2)); },
         "Vector2 differs in y by"},
        {"a quaternion and its negation are one rotation", [yaw] { ExpectSameRotation(-yaw, yaw); }, ""},
        {"another rotation is told by how far it turns",
         [yaw] { ExpectSameRotation(yaw, QuaternionIdentity()); }, "rotations differ by "},
        {"the test's own words follow", [] { ExpectNear(Vector2(1, 0), Vector2(0, 0)) << "the left stick"; },
         "(tolerance 0.0001)\n  actual:   (1, 0)\n  expected: (0, 0)\nthe left stick"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::vector<::testing::TestPartResult> failures = FailuresOf(c.check);
        if (c.failure.empty())
        {
            // The message is only evaluated when the expectation fails, so front() is never called
            // on an empty list.
            EXPECT_TRUE(failures.empty()) << failures.front().message();
            continue;
        }
        // One call makes one report, even with several components out. Being fatal, this also
        // guards the indexing below.
        ASSERT_EQ(failures.size(), 1u);
        // The helpers must fail without ending the test that calls them, as EXPECT macros do.
        EXPECT_TRUE(failures[0].nonfatally_failed());
        EXPECT_NE(std::string(failures[0].message()).find(c.failure), std::string::npos)
            << failures[0].message();
    }
}

TEST(MathExpectations, AFailureIsReportedAtTheLineThatMadeTheCheck)
{
    int line = 0;
    const std::vector<::testing::TestPartResult> failures = FailuresOf(
        [&line]
        {
            // Names the line after this one, so the two statements must stay next to each other.
            // The variable is captured by reference and read once the check has run.
            line = __LINE__ + 1;
            ExpectNear(Vector3(1, 0, 0), Vector3(0, 0, 0));
        });
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].line_number(), line);
    // Only the end is compared, because the directory part depends on how the build names its
    // sources.
    EXPECT_TRUE(std::string(failures[0].file_name()).ends_with("TestSupportTest.cpp"))
        << failures[0].file_name();
}

// Where the folder of the last `FailWithAFolder` was.
fs::path failedFolder;

// A function of its own, because EXPECT_FATAL_FAILURE cannot use the calling test's local
// variables; the path gets out through the global above. The failed assertion returns early, and
// the folder must still be removed on that way out.
void FailWithAFolder()
{
    const TempFolder folder("holms-support-test");
    failedFolder = folder.Path();
    ASSERT_TRUE(false) << "a failed assertion";
}

TEST(TempFolder, EachIsAFreshEmptyFolderOfItsOwnThatGoesWithEverythingInIt)
{
    fs::path first;
    {
        // Two folders with one prefix exist at the same time, so a name built from the prefix
        // alone would clash.
        const TempFolder a("holms-support-test");
        const TempFolder b("holms-support-test");
        // Copied out, because the folder object is gone when its removal is checked.
        first = a.Path();
        EXPECT_NE(a.Path(), b.Path());
        EXPECT_TRUE(fs::is_directory(a.Path()));
        EXPECT_TRUE(fs::is_empty(a.Path()));
        EXPECT_TRUE(a.Path().filename().string().starts_with("holms-support-test-")) << a.Path();
        // Compares the directories themselves and not their spelling, which may differ by a
        // symbolic link or a trailing separator.
        EXPECT_TRUE(fs::equivalent(a.Path().parent_path(), fs::temp_directory_path())) << a.Path();

        const fs::path file = a.Write("scenes/deep/Level.scene.json", "line\r\n");
        EXPECT_EQ(file, a / "scenes/deep/Level.scene.json");
        // Opened as binary so that the platform does not translate the line ending before it is
        // compared.
        std::ifstream in(file, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "line\r\n") << "written as it stands";
        a.Remove("scenes");
        EXPECT_FALSE(fs::exists(a / "scenes"));
        // Removing a name that does not exist must pass quietly.
        a.Remove("never-there");
        // Left in place on purpose, so that the folder is not empty when its destructor removes
        // it.
        a.Write("kept/file.txt", "text");
    }
    EXPECT_FALSE(fs::exists(first)) << "removed with the file still in it";

    EXPECT_FATAL_FAILURE(FailWithAFolder(), "a failed assertion");
    EXPECT_FALSE(failedFolder.empty());
    EXPECT_FALSE(fs::exists(failedFolder)) << "removed after the assertion failed";
}

TEST(TempFolder, AFileThatCannotBeWrittenThrows)
{
    const TempFolder folder("holms-support-test");
    // A plain file now holds the name that the next write needs as a folder, which fails whatever
    // rights the user running the test has.
    folder.Write("taken", "a file where a folder is wanted");
    EXPECT_ANY_THROW(folder.Write("taken/inside.txt", "text"));
}

}  // namespace
}  // namespace engine::test
