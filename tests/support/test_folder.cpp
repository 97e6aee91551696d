/*
 * Creates the temporary folder; debug builds assert that it exists.
 */
#include "support/test_folder.h"

namespace quendel::test {

TestFolder::TestFolder() {
    Q_ASSERT(dir_.isValid());
}

} // namespace quendel::test
