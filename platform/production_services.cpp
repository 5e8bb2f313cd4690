/*
 * Seeds the program's random generator and gathers the real dialogs, shell, clock and folders into
 * one MainAppServices value.
 */
#include "platform/production_services.h"

namespace {
std::mt19937_64 unpredictable_generator()
{
    std::random_device seed_source;
    // Four 32-bit draws give 128 bits of seed material.
    std::seed_seq seed{seed_source(), seed_source(), seed_source(), seed_source()};
    return std::mt19937_64(seed);
}
}

ProductionServices::ProductionServices() : random_(unpredictable_generator()), files_(program_files()) {}

MainAppServices ProductionServices::services()
{
    return MainAppServices{dialogs_, shell_, clock_, random_, files_.folder, find_documents_dir(),
        PasswordHasher::Cost::Interactive, {}};
}
